/*
 * Tests WindowRegistry, which builds named windows from factories given to define. The tests check
 * that load reuses a window that is already loaded, that unload hides the window and defers its
 * deletion, and that programEnded fires when the last window is unloaded or when end is called.
 */
#include "shell/windowregistry.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace songe {
namespace {

// Counts calls to Form_Load in a counter owned by the fixture, so a test can tell a new build from
// a reused one.
class CountingForm : public QWidget, public Loadable {
public:
    explicit CountingForm(int& loads) : loads_(loads) {}
    void Form_Load() override { ++loads_; }

private:
    int& loads_;
};

class WindowRegistryTest : public testing::Test {
protected:
    WindowRegistryTest()
    {
        windows_.define("A", [this] { return new CountingForm(loadsA_); });
        windows_.define("B", [this] { return new CountingForm(loadsB_); });
    }
    WindowRegistry windows_;
    int loadsA_ = 0;
    int loadsB_ = 0;
};

TEST_F(WindowRegistryTest, LoadingALoadedWindowDoesNothing)
{
    QWidget* first = windows_.load("A");
    EXPECT_EQ(windows_.load("A"), first);
    EXPECT_EQ(loadsA_, 1);
    EXPECT_EQ(first->objectName(), QStringLiteral("A"));
}

TEST_F(WindowRegistryTest, UnloadThenLoadBuildsAFreshWindow)
{
    QPointer<QWidget> first = windows_.load("A");
    windows_.load("B");
    windows_.unload("A");
    EXPECT_FALSE(windows_.isLoaded("A"));
    // The unloaded window still exists until the event loop runs: a handler may go on.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());

    QWidget* second = windows_.load("A");
    EXPECT_NE(second, first.data());
    EXPECT_EQ(loadsA_, 2);
    // Running the DeferredDelete events actually deletes the first window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
}

TEST_F(WindowRegistryTest, TheProgramEndsWhenTheLastWindowGoesOrAtEnd)
{
    QSignalSpy ended(&windows_, &WindowRegistry::programEnded);
    windows_.load("A");
    windows_.load("B");
    windows_.unload("A");
    EXPECT_EQ(ended.count(), 0);
    // Unloading B leaves no window loaded, so programEnded fires once.
    windows_.unload("B");
    EXPECT_EQ(ended.count(), 1);

    WindowRegistry other;
    other.define("A", [this] { return new CountingForm(loadsA_); });
    QSignalSpy otherEnded(&other, &WindowRegistry::programEnded);
    other.load("A");
    other.end();
    EXPECT_EQ(otherEnded.count(), 1);
    EXPECT_FALSE(other.isLoaded("A"));
}

TEST_F(WindowRegistryTest, AnUnloadedWindowsTimerNoLongerFires)
{
    QWidget* a = windows_.load("A");
    windows_.load("B");
    auto* timer = new QTimer(a);
    int ticks = 0;
    // The lambda's context is the window, so ticks after unload would mean the window's timer is
    // still running.
    QObject::connect(timer, &QTimer::timeout, a, [&ticks] { ++ticks; });
    timer->start(1);
    windows_.unload("A");
    QTest::qWait(20);
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace songe
