#pragma once

#include "field_id.h"
#include "operation_kind.h"
#include "preview_runner.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace tally::app {

class PreviewPanel;

// Keeps the preview panel in step with the active page: a change of a field or of the editor
// restarts a short wait, after which the page's fields are captured as a run would capture
// them and the preview is worked out off the interface thread. A bad tag is marked in the
// template field as well, and a refused pattern in its own field.
class LivePreview : public QObject {
    Q_OBJECT
public:
    static constexpr int kDebounceMs = 150;

    struct Source {
        std::function<Operation()> activeOperation;
        // The active operation's fields, and the editor's first lines for a line operation.
        std::function<PreviewRequest(Operation)> capture;
        QLineEdit *templateField = nullptr;
        // The line edit that holds a field of an operation; none for a field the page lacks.
        std::function<QLineEdit *(Operation, tally::FieldId)> patternField;
    };

    LivePreview(PreviewPanel &panel, Source source, QObject *parent = nullptr);

public slots:
    void scheduleUpdate();
    void updatePreview();

private:
    void showResult(const std::shared_ptr<const PreviewResult> &result);
    void render();
    void markTemplate();
    void markPatternField();
    void onOpenChanged(bool open);

    PreviewPanel &m_panel;
    Source m_source;
    QTimer m_debounce;
    PreviewRunner m_runner;
    std::shared_ptr<const PreviewResult> m_shown;
    Operation m_shownOperation = Operation::Generate;
    QString m_shownTemplate;
    Operation m_pendingOperation = Operation::Generate;
    QString m_pendingTemplate;
    QPointer<QLineEdit> m_markedPatternField;
};

} // namespace tally::app
