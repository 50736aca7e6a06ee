#pragma once
// A command the view carries out itself: its action and rules go to the view's
// command switch.

#include "commands/Command.h"
#include "view/CTarvexView.h"

namespace tv {

struct ViewEntry {
    int id;
    BiText text;
    BiText prompt;
    const char* keyText;
    std::vector<QKeySequence> keys;
    bool checkable;
};

inline Command MakeViewCommand(CTarvexView& view, const ViewEntry& e)
{
    Command c;
    c.id = e.id;
    c.text = e.text;
    c.prompt = e.prompt;
    c.keyText = e.keyText;
    c.keys = e.keys;
    c.checkable = e.checkable;
    const int id = e.id;
    c.enabled = [&view, id] { return view.IsCommandEnabled(id); };
    if (e.checkable)
        c.checked = [&view, id] { return view.IsCommandChecked(id); };
    c.run = [&view, id] { view.OnCommand(id); };
    return c;
}

} // namespace tv
