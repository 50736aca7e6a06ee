#pragma once
// The view's own commands registered against one view as the main window
// registers them, for tests that drive a view without a window around it.

#include "app/ViewPortAdapter.h"
#include "commands/Command.h"
#include "commands/CommandFamilies.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace tvtest {

class ViewCommandRunner {
public:
    explicit ViewCommandRunner(MainView& view) : port(view), registry(new tv::CommandRegistry(&keys))
    {
        // The actions' keys belong to a window of their own that is never shown,
        // so that keys sent to the view reach the view alone.
        tv::AddEditCommands(*registry, port);
        tv::AddDisplayCommands(*registry, port);
    }

    // Runs the command as its menu entry does, without asking its enable rule.
    void Run(int id) const
    {
        if (const tv::Command& c = Find(id); c.run)
            c.run();
    }
    bool Enabled(int id) const { return !Find(id).enabled || Find(id).enabled(); }
    bool Checked(int id) const { return Find(id).checked && Find(id).checked(); }

private:
    const tv::Command& Find(int id) const
    {
        const tv::Command* c = registry->Find(id);
        if (!c)
            ADD_FAILURE() << "no view command " << id;
        return c ? *c : none;
    }

    ViewPortAdapter port;
    QWidget keys;
    tv::CommandRegistry* registry;   // owned by `keys`
    tv::Command none;
};

// One view command run on the view.
inline void RunViewCommand(MainView& view, int id) { ViewCommandRunner(view).Run(id); }

} // namespace tvtest
