/*
 * Fits a form designed for a 12000 × 9000 twips screen to the real screen. MemoriseControles first
 * records each control's Top, Left, Height, Width and font size, or a line's end points, into the
 * Tab vectors, indexed by collection position through NumControle. AjusteFeuille then derives
 * percentages from the screen, resizes the form and rescales each control from those recordings.
 * AjusteControles rescales again with the last vertical percentage. Every property access runs
 * skip-on-error, so one failing property never stops the rest, and only the latest failure code is
 * kept.
 */
#include "zoom/formzoomed.h"

#include "shell/text.h"

namespace songe::zoom {
namespace {

// The searched ranges of screen sizes and their divisors: 93.5 twips of screen height per
// percent, 120.15 of width.
constexpr std::int32_t kLowestHeight = 9000, kHighestHeight = 17000;
constexpr std::int32_t kLowestWidth = 12000, kHighestWidth = 21000;
constexpr double kHeightPerPercent = 93.5;
constexpr double kWidthPerPercent = 120.15;

std::int32_t rounded(double value)
{
    return static_cast<std::int32_t>(text::roundHalfEven(value));
}

}  // namespace

void FormZoomed::step(int code)
{
    // Only failures overwrite, so a success never clears an earlier failure; the callers reset
    // latestFailure_ themselves.
    if (code != kOk)
        latestFailure_ = code;
}

void FormZoomed::record(const Control& control, QStringView property, std::int32_t& entry)
{
    double value = 0;
    const int code = control.get(property, value);
    step(code);
    // On a failed read the entry keeps whatever it held.
    if (code == kOk)
        entry = rounded(value);
}

void FormZoomed::scale(Control& control, QStringView property, std::int32_t recorded, double zoom)
{
    // The recording is a design value at 100 %, so 1200 twips at 128 % is set as 1536.
    step(control.set(property, recorded / 100.0 * zoom));
}

void FormZoomed::MemoriseControles(Form& form)
{
    NumControle = 0;
    latestFailure_ = kOk;  // skip-on-error on
    for (int i = 0; i < form.controlCount(); ++i) {
        const std::size_t n = static_cast<std::size_t>(NumControle);
        // Growing all five lists together keeps index n valid in each for this control.
        for (auto* list : {&TabTop, &TabLeft, &TabHeight, &TabWidth, &TabFontSize})
            list->resize(n + 1);
        const Control& control = form.control(i);
        record(control, u"Top", TabTop[n]);
        record(control, u"Left", TabLeft[n]);
        record(control, u"Height", TabHeight[n]);
        record(control, u"Width", TabWidth[n]);
        record(control, u"FontSize", TabFontSize[n]);
        // A line refuses all five box properties with kNotSupported, so its end points go into the
        // same slots: Y1 as Top, X1 as Left, Y2 as Height, X2 as Width. Clearing afterwards keeps
        // that expected failure from being reported. A control that lacks only FontSize also lands
        // here.
        if (latestFailure_ == kNotSupported) {
            record(control, u"Y1", TabTop[n]);
            record(control, u"X1", TabLeft[n]);
            record(control, u"Y2", TabHeight[n]);
            record(control, u"X2", TabWidth[n]);
            latestFailure_ = kOk;
        }
        ++NumControle;
    }
}

void FormZoomed::AjusteFeuille(Form& form, ScreenSize screen)
{
    NumControle = 0;
    HauteurEcran = rounded(screen.heightTwips);
    LargeurEcran = rounded(screen.widthTwips);
    HauteurDessin = 9000;
    LargeurDessin = 12000;
    // A screen outside the range leaves ZoomHauteur and the form height as they were. For example,
    // a height of 12000 gives 12000 / 93.5 = 128.34, rounded to 128, and the form becomes 9000 ×
    // 1.28 = 11520 twips.
    if (HauteurEcran >= kLowestHeight && HauteurEcran <= kHighestHeight) {
        ZoomHauteur = rounded(HauteurEcran / kHeightPerPercent);
        form.setHeight(HauteurDessin / 100.0 * ZoomHauteur);
    }
    if (LargeurEcran >= kLowestWidth && LargeurEcran <= kHighestWidth) {
        // A width of 16000 gives 133 and a form width of 15960; ZoomLargeur sizes only the form,
        // because the controls follow ZoomHauteur.
        ZoomLargeur = rounded(LargeurEcran / kWidthPerPercent);
        form.setWidth(LargeurDessin / 100.0 * ZoomLargeur);
    }
    latestFailure_ = kOk;
    scaleControls(form);
}

void FormZoomed::AjusteControles(Form& form)
{
    NumControle = 0;
    latestFailure_ = kOk;
    scaleControls(form);
}

void FormZoomed::scaleControls(Form& form)
{
    // Before any screen gave a percentage, 0 % would shrink every control to nothing: keep
    // the design size instead.
    const double zoom = ZoomHauteur == 0 ? 100.0 : ZoomHauteur;
    // All five properties, widths and left edges included, are scaled by the vertical percentage.
    for (int i = 0; i < form.controlCount(); ++i) {
        const std::size_t n = static_cast<std::size_t>(NumControle);
        Control& control = form.control(i);
        // Controls added after the last recording count as kInvalidValue and stay untouched;
        // NumControle still advances to keep the index in step with i.
        if (n >= TabTop.size()) {
            step(kInvalidValue);  // a control the last recording did not see
            ++NumControle;
            continue;
        }
        scale(control, u"Height", TabHeight[n], zoom);
        scale(control, u"Width", TabWidth[n], zoom);
        scale(control, u"FontSize", TabFontSize[n], zoom);
        scale(control, u"Top", TabTop[n], zoom);
        scale(control, u"Left", TabLeft[n], zoom);
        // This is the same line fallback as in recording, read from the same slots.
        if (latestFailure_ == kNotSupported) {
            scale(control, u"Y1", TabTop[n], zoom);
            scale(control, u"X1", TabLeft[n], zoom);
            scale(control, u"Y2", TabHeight[n], zoom);
            scale(control, u"X2", TabWidth[n], zoom);
            latestFailure_ = kOk;
        }
        ++NumControle;
    }
}

}  // namespace songe::zoom
