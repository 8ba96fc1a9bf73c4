#include "window_fonts.h"

namespace {

QFont font(const char *family, int pixelSize) {
    QFont result(QString::fromLatin1(family));
    result.setPixelSize(pixelSize);
    return result;
}

} // namespace

QFont windowFont() {
    return font("Liberation Sans", 11);
}
QFont editorFont() {
    QFont result(QStringLiteral("Liberation Sans"));
    result.setPointSizeF(8.25); // 11 pixels at 96 dots per inch
    return result;
}

QFont fixedEditorFont() {
    QFont result(QStringLiteral("Liberation Mono"));
    result.setStyleHint(QFont::Monospace);
    result.setFixedPitch(true);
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
