/*
 * Keeps windows by name. Factories are defined up front, and loaded windows are held as QPointers,
 * so a deleted widget reads as absent. load builds a window at most once, names it, records it,
 * emits loaded and then runs Form_Load. Unloading the last window, or calling end, emits
 * programEnded once. Windows are hidden and deleted later, with their timers stopped first.
 */
#include "shell/windowregistry.h"

#include <QMdiSubWindow>
#include <QTimer>

namespace songe {

WindowRegistry::WindowRegistry(QObject* parent) : QObject(parent) {}

void WindowRegistry::define(const QString& name, Factory factory)
{
    factories_.insert(name, std::move(factory));
}

QWidget* WindowRegistry::load(const QString& name)
{
    // Loading a name already loaded returns that window, without running Form_Load again.
    if (QWidget* existing = window(name))
        return existing;
    Q_ASSERT_X(factories_.contains(name), "WindowRegistry::load", qPrintable(name));
    QWidget* built = factories_.value(name)();
    built->setObjectName(name);
    // Recorded before Form_Load, so the window can be found, or unloaded, from within its own
    // Form_Load.
    loaded_.insert(name, built);
    emit loaded(name);
    if (auto* loadable = dynamic_cast<Loadable*>(built))
        loadable->Form_Load();
    // Returns the lookup, not built: a window that unloaded itself during Form_Load gives null.
    return window(name);
}

void WindowRegistry::unload(const QString& name)
{
    // take removes the entry. An unknown name, or a window already deleted, yields null and
    // changes nothing else.
    QPointer<QWidget> gone = loaded_.take(name);
    if (!gone)
        return;
    discard(gone);
    emit unloaded(name);
    if (!ended_ && loaded_.isEmpty()) {
        ended_ = true;
        emit programEnded();
    }
}

void WindowRegistry::end(int status)
{
    // Only the first end sets the status. Ending after the last unload keeps the default status.
    if (!ended_)
        exitStatus_ = status;
    // A copy is taken and the map cleared before discarding, so lookups made meanwhile find
    // nothing.
    const auto windows = loaded_;
    loaded_.clear();
    for (const QPointer<QWidget>& w : windows) {
        if (w)
            discard(w);
    }
    if (!ended_) {
        ended_ = true;
        emit programEnded();
    }
}

void WindowRegistry::stopTimers()
{
    for (const QPointer<QWidget>& w : std::as_const(loaded_)) {
        if (!w)
            continue;
        for (QTimer* timer : w->findChildren<QTimer*>())
            timer->stop();
    }
}

bool WindowRegistry::isLoaded(const QString& name) const
{
    return window(name) != nullptr;
}

QWidget* WindowRegistry::window(const QString& name) const
{
    return loaded_.value(name).data();
}

void WindowRegistry::discard(QWidget* window)
{
    // A window's timers live and die with it: none may fire between unload and deletion.
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
    QWidget* frame = window;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame = sub;
    frame->hide();
    // deleteLater rather than delete, so a window unloaded from its own slot is not destroyed
    // while that slot runs.
    frame->deleteLater();
}

}  // namespace songe
