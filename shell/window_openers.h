#pragma once
// The main window's menu items and buttons that open module windows. Each
// only makes its window visible; an opener whose window the program lacks
// is not shown.

#include <span>

/// One menu item or button.
struct WindowOpener {
    const char* menu;      ///< name of the top menu, or nullptr for a button
    const char* name;      ///< the control's name (its click handler is <name>Click)
    const char* german;
    const char* english;
    const char* form;      ///< form variable of the window it shows
    const char* parent;    ///< buttons: the panel they sit on
    int page = -1;         ///< the notebook page it selects after showing the window; -1 none
    bool groupStart = false;   ///< menu items: a separator line above it
};

/// The top menus in order: name, German, English caption.
struct TopMenu {
    const char* name;
    const char* german;
    const char* english;
};

std::span<const TopMenu> topMenus();
std::span<const WindowOpener> windowOpeners();
/// The opener of that control name, or nullptr.
const WindowOpener* findOpener(const char* controlName);
