#pragma once
// Standard output and error carry the bytes the program writes. Windows' C
// library would otherwise turn each "\n" into "\r\n" on the way: CSV, JSON and
// text would differ from the same program's on Linux, and a DXF drawing, whose
// lines end in "\r\n" already, would get "\r\r\n".

namespace tv {

// Called first in main, before anything is written.
void UseBinaryStandardOutput();

} // namespace tv
