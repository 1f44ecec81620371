#include "ModalGuard.h"

#include "ProcessState.h"

#include <QAccessible>
#include <QJSEngine>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// The modal popups open now, oldest first. The app has one window; popups of a closed window go
// with it.
QList<QPointer<QObject>> &openPopups() {
    static QList<QPointer<QObject>> popups;
    return popups;
}

void forgetPopups() { openPopups().clear(); }
const bool registered = ProcessState::add("modal guard", &forgetPopups);

// The item that holds a popup's content, background and all (the popup's own item).
const QQuickItem *popupItem(QObject *popup) {
    const auto *content = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
    return content ? content->parentItem() : nullptr;
}

bool isOverlay(const QQuickItem *item) {
    return item && qstrcmp(item->metaObject()->className(), "QQuickOverlay") == 0;
}

bool enabledAll(const QQuickItem *item) {
    // isEnabled() already folds in the ancestors' state.
    return item->isEnabled();
}

// Qt's own interface for items, with the disabled state, the guard and the role an item names added.
class GuardedItem : public QAccessibleQuickItem {
public:
    explicit GuardedItem(QQuickItem *item)
        : QAccessibleQuickItem(item) {
        QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(item, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    // Qt 6.4 reads a control's role from its C++ type alone (every AbstractButton is a button); the
    // role the item's Accessible.role names holds instead, so a line that leads nowhere reads as text.
    QAccessible::Role role() const override {
        const auto *attached = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item(), false));
        if (attached && attached->role() != QAccessible::NoRole)
            return attached->role();
        return QAccessibleQuickItem::role();
    }

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleQuickItem::state();
        if (!enabledAll(item()))
            st.disabled = true;
        return st;
    }

    QStringList actionNames() const override {
        if (!enabledAll(item()) || ModalGuard::instance()->blocks(item()))
            return {};
        return QAccessibleQuickItem::actionNames();
    }

    void doAction(const QString &actionName) override {
        if (!enabledAll(item()) || ModalGuard::instance()->blocks(item()))
            return;
        QAccessibleQuickItem::doAction(actionName);
    }

    void setText(QAccessible::Text t, const QString &text) override {
        if (!enabledAll(item()) || ModalGuard::instance()->blocks(item()))
            return;
        QAccessibleQuickItem::setText(t, text);
    }
};

// Asked before Qt Quick's own factory (installed as the first window is made), for the same items.
QAccessibleInterface *guardedItems(const QString &className, QObject *object) {
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new GuardedItem(item);
}

void installGuardedItems() { QAccessible::installFactory(&guardedItems); }
Q_CONSTRUCTOR_FUNCTION(installGuardedItems)

} // namespace

ModalGuard *ModalGuard::instance() {
    static QPointer<ModalGuard> guard;
    if (!guard)
        guard = new ModalGuard(nullptr);
    return guard;
}

ModalGuard *ModalGuard::create(QQmlEngine *, QJSEngine *) {
    ModalGuard *guard = instance();
    QJSEngine::setObjectOwnership(guard, QJSEngine::CppOwnership);
    return guard;
}

void ModalGuard::enter(QObject *popup) {
    if (!popup || openPopups().contains(popup))
        return;
    openPopups().append(popup);
}

void ModalGuard::leave(QObject *popup) { openPopups().removeAll(popup); }

int ModalGuard::openModals() const {
    int n = 0;
    for (const auto &p : openPopups())
        n += p ? 1 : 0;
    return n;
}

bool ModalGuard::blocks(const QQuickItem *item) const {
    QObject *top = nullptr;
    for (const auto &p : openPopups()) {
        if (p)
            top = p;
    }
    if (!top || !item)
        return false;
    const QQuickItem *topItem = popupItem(top);
    if (!topItem)
        return false;
    // Allowed: the topmost modal popup's own items, and those of popups above it in the window's
    // overlay (its drop-down lists, messages). Everything else lies behind it.
    QList<const QQuickItem *> otherModals;
    for (const auto &p : openPopups()) {
        if (p && p != top) {
            if (const QQuickItem *i = popupItem(p))
                otherModals.append(i);
        }
    }
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i == topItem)
            return false;
        if (otherModals.contains(i))
            return true;
        if (isOverlay(i->parentItem()))
            return false;
    }
    return true;
}
