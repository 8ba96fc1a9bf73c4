/*
 * Drops each ampersand and keeps the character after it, so "&&b" gives "&b"; a lone trailing &
 * stays.
 */
#include "shown_caption.h"

namespace tally::app {

QString shownCaption(const QString &caption) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

} // namespace tally::app
