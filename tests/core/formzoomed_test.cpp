/*
 * Tests FormZoomed against fake forms and controls whose properties live in maps.
 * MemoriseControles records each control's design Top, Left, Height, Width and FontSize into the
 * Tab lists; for a line it records Y1, X1, Y2 and X2 instead. AjusteFeuille takes the screen
 * height and width in twips, picks the vertical and horizontal percentages, resizes the form and
 * scales the controls. AjusteControles scales the recorded values by ZoomHauteur alone. A
 * percentage of 0 leaves controls at their design size. latestFailure holds the code of the most
 * recent failing property call, and only a line step clears it.
 */
#include "zoom/formzoomed.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace songe::zoom {
namespace {

// A control whose properties live in a map; a property it lacks answers 438.
class FakeControl : public Control {
public:
    explicit FakeControl(std::map<std::string, double> properties) : properties_(std::move(properties)) {}

    // A property missing from the map gives kNotSupported and leaves value untouched, so a caller
    // keeps whatever it held before.
    int get(QStringView property, double& value) const override
    {
        const auto it = properties_.find(property.toString().toStdString());
        if (it == properties_.end())
            return kNotSupported;
        value = it->second;
        return kOk;
    }
    int set(QStringView property, double value) override
    {
        const auto it = properties_.find(property.toString().toStdString());
        if (it == properties_.end())
            return kNotSupported;
        it->second = value;
        return kOk;
    }
    // Uses at(), so a test may only read properties the control was built with.
    double operator[](const std::string& property) const { return properties_.at(property); }

private:
    std::map<std::string, double> properties_;
};

class FakeForm : public Form {
public:
    std::vector<FakeControl> controls;
    // Start values for a form whose size is never set; the expected sizes are compared against
    // these when no percentage applies.
    double height = 9000, width = 12000;

    int controlCount() const override { return int(controls.size()); }
    Control& control(int index) override { return controls.at(std::size_t(index)); }
    void setHeight(double twips) override { height = twips; }
    void setWidth(double twips) override { width = twips; }
};

FakeControl label(double top, double left, double height, double width, double fontSize)
{
    return FakeControl({{"Top", top}, {"Left", left}, {"Height", height}, {"Width", width}, {"FontSize", fontSize}});
}

TEST(FormZoomed, FitsTheFormToEachScreen)
{
    const struct {
        const char* screen;
        double height, width;
        int zoomHeight, zoomWidth;  // -1: unchanged from the start value 0
        double formHeight, formWidth;
    } cases[] = {
        {"800 x 600", 9000, 12000, 96, 100, 8640, 12000},
        {"1024 x 768", 11520, 15360, 123, 128, 11070, 15360},
        {"1280 x 1024", 15360, 19200, 164, 160, 14760, 19200},
        {"1920 x 1080", 16200, 28800, 173, 0, 15570, 12000},
        {"1600 x 1200", 18000, 24000, 0, 0, 9000, 12000},
    };
    // A fresh zoom and form per screen. For 1024 x 768 the height 9000 × 123 / 100 gives 8640 ×
    // 1.28125 = 11070, and the width 12000 × 128 / 100 gives 15360. At 1920 x 1080 no horizontal
    // percentage is found, so ZoomLargeur stays 0 and the width stays 12000.
    for (const auto& c : cases) {
        FormZoomed zoom;
        FakeForm form;
        zoom.MemoriseControles(form);
        zoom.AjusteFeuille(form, {c.height, c.width});
        EXPECT_EQ(zoom.ZoomHauteur, c.zoomHeight) << c.screen;
        EXPECT_EQ(zoom.ZoomLargeur, c.zoomWidth) << c.screen;
        EXPECT_DOUBLE_EQ(form.height, c.formHeight) << c.screen;
        EXPECT_DOUBLE_EQ(form.width, c.formWidth) << c.screen;
        EXPECT_EQ(zoom.HauteurEcran, int(c.height)) << c.screen;
        EXPECT_EQ(zoom.LargeurEcran, int(c.width)) << c.screen;
        EXPECT_EQ(zoom.HauteurDessin, 9000);
        EXPECT_EQ(zoom.LargeurDessin, 12000);
    }
}

TEST(FormZoomed, ScalesControlsByTheVerticalPercentageUnrounded)
{
    FormZoomed zoom;
    FakeForm form;
    form.controls.push_back(label(120, 0, 495, 1000, 8.25));
    zoom.MemoriseControles(form);
    EXPECT_EQ(zoom.TabFontSize[0], 8);  // recorded values are rounded half to even
    // At 1024 x 768 ZoomHauteur is 123, so each recorded value is multiplied by 1.23.
    zoom.AjusteFeuille(form, {11520, 15360});

    const FakeControl& c = form.controls[0];
    EXPECT_DOUBLE_EQ(c["Height"], 495 / 100.0 * 123);  // 608.85
    EXPECT_DOUBLE_EQ(c["Top"], 120 / 100.0 * 123);     // 147.6
    EXPECT_DOUBLE_EQ(c["FontSize"], 8 / 100.0 * 123);  // 9.84
    EXPECT_DOUBLE_EQ(c["Width"], 1230);                // by ZoomHauteur, not ZoomLargeur
}

TEST(FormZoomed, RecordsAndScalesLinesByTheirEndPoints)
{
    FormZoomed zoom;
    FakeForm form;
    // A line has end points but no Top: Y1, X1, Y2 and X2 are recorded into TabTop, TabLeft,
    // TabHeight and TabWidth, and 2000.5 rounds half to even to 2000.
    form.controls.push_back(FakeControl({{"X1", 100}, {"Y1", 200}, {"X2", 1000}, {"Y2", 2000.5}}));
    form.controls.push_back(FakeControl({{"Top", 10}, {"Left", 20}, {"Height", 30}, {"Width", 40}}));  // a picture
    zoom.MemoriseControles(form);
    EXPECT_EQ(zoom.TabTop[0], 200);
    EXPECT_EQ(zoom.TabLeft[0], 100);
    EXPECT_EQ(zoom.TabHeight[0], 2000);
    EXPECT_EQ(zoom.TabWidth[0], 1000);
    EXPECT_EQ(zoom.NumControle, 2);

    // Y1 200 × 1.23 = 246 and Y2 2000 × 1.23 = 2460: the rounded recording is scaled, not the
    // original 2000.5.
    zoom.AjusteFeuille(form, {11520, 15360});
    EXPECT_DOUBLE_EQ(form.controls[0]["Y1"], 246);
    EXPECT_DOUBLE_EQ(form.controls[0]["X1"], 123);
    EXPECT_DOUBLE_EQ(form.controls[0]["Y2"], 2460);
    EXPECT_DOUBLE_EQ(form.controls[0]["X2"], 1230);
    // No font: the rest is scaled, the line step fails on it and is ignored.
    EXPECT_DOUBLE_EQ(form.controls[1]["Height"], 36.9);
    EXPECT_DOUBLE_EQ(form.controls[1]["Left"], 24.6);
    EXPECT_EQ(zoom.latestFailure(), 0);
}

TEST(FormZoomed, ANewRecordingWithFewerControlsShortensTheLists)
{
    FormZoomed zoom;
    FakeForm big;
    for (int i = 0; i < 5; ++i)
        big.controls.push_back(label(i, i, i, i, 8));
    zoom.MemoriseControles(big);
    ASSERT_EQ(zoom.TabTop.size(), 5u);

    FakeForm small;
    small.controls.push_back(label(7, 7, 7, 7, 9));
    // Recording again replaces the lists rather than appending to them, so their length follows
    // the latest form.
    zoom.MemoriseControles(small);
    for (const auto* list : {&zoom.TabTop, &zoom.TabLeft, &zoom.TabHeight, &zoom.TabWidth, &zoom.TabFontSize})
        EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(zoom.TabFontSize[0], 9);
}

TEST(FormZoomed, BeforeAnyPercentageControlsKeepTheirDesignSize)
{
    FormZoomed zoom;
    FakeForm form;
    form.controls.push_back(label(100, 200, 300, 400, 10));
    zoom.MemoriseControles(form);
    zoom.AjusteFeuille(form, {18000, 24000});  // outside the searched ranges
    // The first call leaves ZoomHauteur at 0, and the controls keep their design size.
    EXPECT_EQ(zoom.ZoomHauteur, 0);
    EXPECT_DOUBLE_EQ(form.controls[0]["Height"], 300);
    EXPECT_DOUBLE_EQ(form.controls[0]["FontSize"], 10);

    // Once a screen gave a percentage, a later form keeps using it.
    zoom.AjusteFeuille(form, {11520, 15360});
    FakeForm later;
    later.controls.push_back(label(100, 200, 300, 400, 10));
    zoom.MemoriseControles(later);
    // ZoomHauteur stays 123 from the earlier call, so the later form's Height becomes 300 × 1.23 =
    // 369 without calling AjusteFeuille again.
    zoom.AjusteControles(later);
    EXPECT_DOUBLE_EQ(later.controls[0]["Height"], 369);
}

// A control that refuses one property's new values, as the toolkit refuses a bad value.
class RefusingControl : public FakeControl {
public:
    RefusingControl(std::map<std::string, double> properties, std::string refused)
        : FakeControl(std::move(properties)), refused_(std::move(refused)) {}
    // Only the named property is refused; every other property is set as in FakeControl.
    int set(QStringView property, double value) override
    {
        return property.toString().toStdString() == refused_ ? kInvalidValue : FakeControl::set(property, value);
    }

private:
    std::string refused_;
};

// Holds controls by pointer so that a RefusingControl's own set is called; a vector of FakeControl
// values would lose the override.
class MixedForm : public Form {
public:
    std::vector<std::unique_ptr<FakeControl>> controls;
    int controlCount() const override { return int(controls.size()); }
    Control& control(int index) override { return *controls.at(std::size_t(index)); }
    void setHeight(double) override {}
    void setWidth(double) override {}
};

TEST(FormZoomed, ARefusedValueStaysTheLatestFailureAndStartsNoLineStep)
{
    FormZoomed zoom;
    // Sets the percentage directly so that AjusteControles can be tried without AjusteFeuille.
    zoom.ZoomHauteur = 123;
    MixedForm form;
    form.controls.push_back(std::make_unique<RefusingControl>(
        std::map<std::string, double>{{"Top", 100}, {"Left", 200}, {"Height", 300}, {"Width", 400}, {"FontSize", 10}},
        "Height"));
    form.controls.push_back(std::make_unique<FakeControl>(
        std::map<std::string, double>{{"Top", 10}, {"Left", 20}, {"Height", 30}, {"Width", 40}, {"FontSize", 8}}));
    zoom.MemoriseControles(form);
    // The refused Height does not stop the control: Width 400 × 1.23 = 492 and Left 200 × 1.23 =
    // 246 still follow, and the second control is still scaled.
    zoom.AjusteControles(form);

    const FakeControl& refusing = *form.controls[0];
    EXPECT_DOUBLE_EQ(refusing["Height"], 300);  // refused: kept as it was
    EXPECT_DOUBLE_EQ(refusing["Width"], 492);   // the next steps ran
    EXPECT_DOUBLE_EQ(refusing["Left"], 246);
    EXPECT_DOUBLE_EQ((*form.controls[1])["Top"], 12.3);
    // Not cleared: only a line step clears the failure, and 380 starts none.
    EXPECT_EQ(zoom.latestFailure(), kInvalidValue);
}

TEST(FormZoomed, APropertyTheControlLacksKeepsTheEarlierRecording)
{
    FormZoomed zoom;
    FakeForm first;
    first.controls.push_back(label(100, 200, 300, 400, 10));
    zoom.MemoriseControles(first);

    FakeForm second;
    second.controls.push_back(FakeControl({{"Top", 1}, {"Left", 2}, {"Height", 3}, {"Width", 4}}));  // no font
    // Every property present is overwritten, while the missing FontSize keeps the 10 from the
    // first form, so the lists can mix two recordings.
    zoom.MemoriseControles(second);
    EXPECT_EQ(zoom.TabTop[0], 1);
    EXPECT_EQ(zoom.TabWidth[0], 4);
    EXPECT_EQ(zoom.TabFontSize[0], 10);
    EXPECT_EQ(zoom.latestFailure(), 0);  // the line step ran, failed alike, and cleared it
}

}  // namespace
}  // namespace songe::zoom
