#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

// Screen fitting: the windows are designed for a screen of 12000 × 9000 twips (800 × 600 pixels)
// and scaled to the real one. The fitting reaches controls only through their properties by
// name, so it works on any form.
namespace songe::zoom {

// Failure codes of the property access; 0 is success.
inline constexpr int kOk = 0;
inline constexpr int kNotSupported = 438;  // the object does not support the property
inline constexpr int kInvalidValue = 380;  // the value is refused

struct ScreenSize {
    double heightTwips = 0;
    double widthTwips = 0;
};

// A control's properties by name: "Top", "Left", "Height", "Width", "FontSize" or the end
// points of a line "Y1", "X1", "Y2", "X2"; lengths in twips, font sizes in points.
class Control {
public:
    virtual ~Control() = default;
    virtual int get(QStringView property, double& value) const = 0;
    virtual int set(QStringView property, double value) = 0;
};

// A form's controls in their fixed collection order, and the form's own size.
class Form {
public:
    virtual ~Form() = default;
    virtual int controlCount() const = 0;
    virtual Control& control(int index) = 0;
    virtual void setHeight(double twips) = 0;
    virtual void setWidth(double twips) = 0;
};

class FormZoomed {
public:
    // Records the design geometry of every control of the form.
    void MemoriseControles(Form& form);
    // Measures the screen, finds the two percentages, resizes the form and scales its controls.
    void AjusteFeuille(Form& form, ScreenSize screen);
    // Scales the controls with the vertical percentage found last.
    void AjusteControles(Form& form);

    std::int32_t ZoomHauteur = 0;
    std::int32_t ZoomLargeur = 0;
    std::int32_t HauteurEcran = 0;
    std::int32_t LargeurEcran = 0;
    std::int32_t HauteurDessin = 0;
    std::int32_t LargeurDessin = 0;
    std::vector<std::int32_t> TabTop, TabLeft, TabHeight, TabWidth, TabFontSize;
    std::int16_t NumControle = 0;

    // The latest failure of a step run skip-on-error; 0 once cleared.
    int latestFailure() const { return latestFailure_; }

private:
    void scaleControls(Form& form);
    // Runs one step skip-on-error: a failure is remembered and the next step runs.
    void step(int code);
    void record(const Control& control, QStringView property, std::int32_t& entry);
    void scale(Control& control, QStringView property, std::int32_t recorded, double zoom);

    int latestFailure_ = kOk;
};

}  // namespace songe::zoom
