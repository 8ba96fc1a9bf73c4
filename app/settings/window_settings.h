#pragma once

#include "interface_language.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class QSettings;

namespace tally::app {

// What the window remembers between starts, in an INI file of QSettings: the fields of every
// page, the active page, the language once the user has switched it, the window's geometry and
// the preview's visibility, the editor's font. A file that cannot be read is set aside as
// "<file>.damaged" (then ".damaged.2", ...) and a value of the wrong kind reads as nothing, so
// the window keeps its defaults.
class WindowSettings {
public:
    // An empty path keeps nothing: the window starts from its defaults every time (tests,
    // benchmarks).
    explicit WindowSettings(const QString &filePath);
    ~WindowSettings();

    // The user's file, in the user's config folder.
    static QString userFilePath();

    std::optional<InterfaceLanguage> language() const;
    void setLanguage(InterfaceLanguage language);

    QVariantMap fields(const QString &form) const;
    void setFields(const QString &form, const QVariantMap &values);

    std::optional<int> page() const;
    void setPage(int page);

    QByteArray geometry() const;
    void setGeometry(const QByteArray &geometry);

    std::optional<bool> previewVisible() const;
    void setPreviewVisible(bool visible);

    // Whether Insert, Replace and Update work on the editor's selection only.
    std::optional<bool> selectionOnly() const;
    void setSelectionOnly(bool selectionOnly);

    // Whether the editor shows its text in a font of one width.
    std::optional<bool> fixedWidthFont() const;
    void setFixedWidthFont(bool fixed);

    // Where the splitter between the editor and the preview stands: the preview's height.
    std::optional<int> previewHeight() const;
    void setPreviewHeight(int height);

    // Forgets everything kept.
    void clear();
    // Writes the file anew with what the window keeps: the "window/" keys and the fields of
    // the forms set in this session. Anything else in the file is dropped. Returns why the
    // file could not be written, or nothing.
    std::optional<QString> sync();

private:
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    bool setAside();

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
    bool m_readable = false;
    // The forms whose fields were set: their groups are kept, any other group is not.
    QSet<QString> m_forms;
};

} // namespace tally::app
