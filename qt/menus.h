#pragma once
// Main and popup menus as Qt menus and actions.

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <unordered_map>

#include "platform/controls.h"

namespace qtbind {

class MenuBinder {
public:
    MenuBinder() = default;
    ~MenuBinder();
    MenuBinder(const MenuBinder&) = delete;
    MenuBinder& operator=(const MenuBinder&) = delete;

    /// Replaces what `bar` shows by the items of `menu`.
    void build(platform::Menu& menu, QMenuBar* bar);
    /// Replaces what `popup` shows by the items of `menu`.
    void build(platform::Menu& menu, QMenu* popup);
    bool knows(const platform::MenuItem& item) const { return actions_.count(&item) != 0; }
    /// Shows the item's caption, check mark, enabled and visible state.
    void apply(const platform::MenuItem& item);

private:
    void startOver();
    void addItems(QWidget* target, const std::vector<platform::MenuItem*>& items);

    /// Parent of this build's menus and actions; a rebuild lets it go later,
    /// since the old actions may be telling their trigger right now.
    QPointer<QWidget> generation_;
    std::unordered_map<const platform::MenuItem*, QAction*> actions_;
};

}  // namespace qtbind
