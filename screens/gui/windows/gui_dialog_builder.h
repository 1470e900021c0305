// A builder for the game library's own dialogs: objects added in order, the
// texts they show kept in place while the dialog runs, run over the program's
// picture in the toolkit's colours.
#pragma once

#include <allegro.h>

#include <deque>
#include <string>
#include <vector>

using GuiDialogProc = int (*)(int, DIALOG*, int);

class GuiDialogBuilder {
public:
    // The texts stay where they are as more are kept (a deque never moves them).
    const char* Keep(std::string text)
    {
        texts_.push_back(std::move(text));
        return texts_.back().c_str();
    }
    // The object's index.
    int Add(GuiDialogProc proc, int x, int y, int w, int h, int flags = 0, int d1 = 0, const void* dp = nullptr,
            int fg = gui_fg_color, int bg = gui_bg_color);
    // A text of its own (kept); bg -1 draws it without a background.
    void Text(GuiDialogProc proc, int x, int y, const std::string& text, int fg = gui_fg_color, int bg = gui_bg_color)
    {
        Add(proc, x, y, 0, 0, 0, 0, Keep(text), fg, bg);
    }
    // A labelled entry: the label right-aligned 6 pixels left of it, a frame
    // and the field of `characters` characters over buffer.
    int Entry(const char* label, int x, int y, int width, int characters, char* buffer, int labelColour = gui_fg_color);
    // Terminates the list and runs it with focus on object `focus`; true when
    // object 1 (the OK-like button) closed it.
    bool Run(int focus);
    // An object's d1 after the run (a list's chosen row).
    int Value(int object) const { return objects_[static_cast<std::size_t>(object)].d1; }
    int Count() const { return static_cast<int>(objects_.size()); }

private:
    std::deque<std::string> texts_;
    std::vector<DIALOG> objects_;
};

// An entry's buffer: room for UTF-8 input of `characters` characters, holding text.
std::vector<char> guiEntryBuffer(int characters, const std::string& text);
