/*
 * Turns a platform menu into Qt actions on a menu bar or popup, and maps each item to its action
 * so that one item's state can be shown later without a rebuild. A build empties the target, drops
 * the map and the old actions' parent, then adds the items recursively.
 */
#include "qt/menus.h"

#include "platform/form.h"
#include "qt/convert.h"

namespace qtbind {

using platform::MenuItem;

MenuBinder::~MenuBinder() { delete generation_; }

void MenuBinder::startOver() {
    actions_.clear();
    if (generation_) generation_->deleteLater();
    generation_ = new QWidget;
}

void MenuBinder::build(platform::Menu& menu, QMenuBar* bar) {
    bar->clear();
    startOver();
    addItems(bar, menu.items());
}

void MenuBinder::build(platform::Menu& menu, QMenu* popup) {
    popup->clear();
    startOver();
    addItems(popup, menu.items());
}

void MenuBinder::addItems(QWidget* target, const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        QAction* action = nullptr;
        const auto children = item->items();
        if (item->isSeparator()) {
            action = new QAction(generation_);
            action->setSeparator(true);
        } else if (!children.empty()) {
            auto* sub = new QMenu(generation_);
            action = sub->menuAction();
            // The platform clicks an item with sub-items as its menu opens.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [item] { platform::userAction([item] { item->userClick(); }); });
            addItems(sub, children);
        } else {
            action = new QAction(generation_);
            QObject::connect(action, &QAction::triggered, action, [this, item] {
                platform::userAction([item] { item->userClick(); });
                // The handler may have rebuilt the menu, so the item is looked up again. Applying
                // it also undoes the toggle Qt made on a checkable action: the item's own state
                // counts.
                if (knows(*item)) apply(*item);
            });
        }
        actions_[item] = action;
        target->addAction(action);
        apply(*item);
    }
}

void MenuBinder::apply(const MenuItem& item) {
    const auto it = actions_.find(&item);
    if (it == actions_.end()) return;
    QAction* action = it->second;
    const QSignalBlocker block(action);
    if (!item.isSeparator()) action->setText(toQString(item.caption()));
    // A radio item stays checkable while unchecked; a plain item is checkable only while checked.
    action->setCheckable(item.checked() || item.radioItem());
    action->setChecked(item.checked());
    action->setEnabled(item.enabled());
    action->setVisible(item.visible());
}

}  // namespace qtbind
