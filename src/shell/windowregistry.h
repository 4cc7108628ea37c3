#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace songe {

// A window the registry can load: its Form_Load runs once per load, inside the caller.
class Loadable {
public:
    virtual ~Loadable() = default;
    virtual void Form_Load() = 0;
};

// Single-instance windows reached by name, with the toolkit's semantics: loading a loaded
// window does nothing; unloading destroys it, and a later load builds a fresh one and runs its
// load again. A handler may go on after unloading its own window, as destruction waits for the
// event loop. The program ends when the last window goes, or at end().
class WindowRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;

    explicit WindowRegistry(QObject* parent = nullptr);

    void define(const QString& name, Factory factory);

    // The window, built and its Form_Load run if it was not loaded.
    QWidget* load(const QString& name);
    void unload(const QString& name);
    // Every window goes at once, without further events; `status` is the program's exit status.
    void end(int status = 0);
    int exitStatus() const { return exitStatus_; }
    // Stops the timers of every loaded window, so that nothing more happens behind a message.
    void stopTimers();

    bool isLoaded(const QString& name) const;
    QWidget* window(const QString& name) const;
    template <class W>
    W* window(const QString& name) const { return qobject_cast<W*>(window(name)); }

signals:
    void loaded(const QString& name);
    void unloaded(const QString& name);
    void programEnded();

private:
    void discard(QWidget* window);

    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QWidget>> loaded_;
    bool ended_ = false;
    int exitStatus_ = 0;
};

}  // namespace songe
