/*
 * Each font is a family with its size set in pixels rather than points; the window and link fonts
 * share 11 px.
 */
#include "ui_fonts.h"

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
QFont arrowFont() {
    return font("Liberation Mono", 19);
}
QFont swapFont() {
    return font("Liberation Sans", 13);
}
QFont linkFont() {
    return font("Liberation Sans", 11);
}
