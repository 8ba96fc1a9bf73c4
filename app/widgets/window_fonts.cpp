/*
 * Builds the application's fonts and grows pixel sizes by one process-wide scale. setFontScale
 * must come before fonts or forms are made, since every size reads the scale when called.
 * growWithFont multiplies each child control's least and most sizes.
 */
#include "window_fonts.h"

#include <QWidget>

namespace tally::app {

namespace {

qreal g_fontScale = 1.0;

QFont font(const char *family, int pixelSize) {
    QFont result(QString::fromLatin1(family));
    result.setPixelSize(scaledToFont(pixelSize));
    return result;
}

} // namespace

void setFontScale(qreal scale) {
    g_fontScale = scale;
}

int scaledToFont(int pixels) {
    // Example: scale 1.25 turns 21 pixels into qRound(26.25) = 26.
    return qRound(pixels * g_fontScale);
}

void growWithFont(QWidget &form) {
    // At the designed scale every size stays as it is, so the walk over the controls is skipped.
    if (g_fontScale == 1.0)
        return;
    const auto scaled = [](int pixels) {
        // QWIDGETSIZE_MAX means "no limit"; scaled, it would overflow or become a real bound.
        return pixels >= QWIDGETSIZE_MAX ? pixels : scaledToFont(pixels);
    };
    for (QWidget *control : form.findChildren<QWidget *>()) {
        const QSize least = control->minimumSize();
        const QSize most = control->maximumSize();
        control->setMinimumSize(scaled(least.width()), scaled(least.height()));
        control->setMaximumSize(scaled(most.width()), scaled(most.height()));
    }
}

QFont windowFont() {
    return font("Liberation Sans", 11);
}
QFont editorFont() {
    QFont result(QStringLiteral("Liberation Sans"));
    result.setPointSizeF(8.25 * g_fontScale); // 11 pixels at 96 dots per inch
    return result;
}

QFont fixedEditorFont() {
    QFont result(QStringLiteral("Liberation Mono"));
    result.setStyleHint(QFont::Monospace);
    result.setFixedPitch(true);
    // Taken from editorFont so both faces follow the same scale.
    result.setPointSizeF(editorFont().pointSizeF());
    return result;
}

QFont arrowFont() {
    return font("Liberation Mono", 19);
}
QFont swapFont() {
    return font("Liberation Sans", 13);
}
QFont linkFont() {
    return font("Liberation Sans", 11);
}

} // namespace tally::app
