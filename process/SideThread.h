#pragma once
// Work that runs beside the calling thread: on a thread of its own when the
// caller allows it, the machine has more than one core and a thread can be
// made, otherwise at once on the calling thread. Waiting for it is the
// destructor's job, so nothing the work uses can go away while it runs. The
// work must not throw.

#include <system_error>
#include <thread>

namespace tv {

class SideThread {
public:
    template <class F> explicit SideThread(const F& work, bool separate = true)
    {
        if (separate && std::thread::hardware_concurrency() > 1) {
            try {
                thread = std::thread(work);
                return;
            } catch (const std::system_error&) {
                // No thread to be had: the work is done here.
            }
        }
        work();
    }
    ~SideThread() { Wait(); }
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    // Returns when the work is done.
    void Wait()
    {
        if (thread.joinable())
            thread.join();
    }

private:
    std::thread thread;
};

} // namespace tv
