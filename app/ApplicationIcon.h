#pragma once
// The program's own icon (data/icons/tarvexv.svg), for its windows.

#include <QIcon>

namespace tv {

QIcon ApplicationIcon();

} // namespace tv
