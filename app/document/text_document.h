#pragma once

#include "document_ref.h"
#include "file_binding.h"

#include <QObject>

#include <optional>
#include <string_view>
#include <vector>

namespace tally::app {

class DocumentLoader;
class EditorView;

// How a step's text came to be, which tells whether it holds anything of the user's.
enum class TextOrigin {
    Disk,     // read from its file or written to it
    Run,      // a run's result
    Help,     // the help text
    Cleared,  // the empty text of Clear
    Restored, // a recovery copy brought back
};

// The text in the editor with its file and its history: a list of steps, each an editor
// document with the file it stands for. A run, Help and Clear add a step; Undo and Redo show
// the step before or after, a swap of documents at any size; typing belongs to the step
// shown, whose own undo Ctrl+Z walks. Open, Restore and a new text start a new history, so no
// step ever stands for another file than the one it was made for. Modified means different
// from the text last read from or written to the file.
class TextDocument : public QObject {
    Q_OBJECT
public:
    // The steps besides the one shown keep at most this many bytes of text; the step before
    // the shown one is kept whatever its size.
    static constexpr qint64 kHistoryBudgetBytes = qint64{256} << 20;
    void setHistoryBudget(qint64 bytes) { m_budget = bytes; }

    explicit TextDocument(EditorView &editor, QObject *parent = nullptr);
    ~TextDocument() override;

    // A history of this one step, shown.
    void startHistory(const DocumentRef &text, const FileBinding &file, TextOrigin origin);
    // A step after the shown one, shown; the steps Redo would have gone to are dropped. A
    // run's step stands for the file of the step it was made from, Help's and Clear's for none.
    void addStep(const DocumentRef &text, TextOrigin origin);

    bool canUndo() const { return m_current > 0; }
    bool canRedo() const { return m_current + 1 < m_steps.size(); }
    bool undo();
    bool redo();
    std::size_t stepCount() const { return m_steps.size(); }
    std::size_t currentStep() const { return m_current; }
    // Steps keep their id for as long as they are in the history; no two share one.
    quint64 shownStepId() const { return m_steps[m_current].id; }
    bool hasStep(quint64 id) const;

    const FileBinding &file() const { return m_steps[m_current].file; }
    void setFormat(const tally::files::TextFormat &format);
    // `text`, a step's, now is what the file of `binding` holds.
    void markSaved(const DocumentRef &text, const FileBinding &binding);

    // The shown text differs from its file's, or, for no file, holds anything of the user's.
    bool isModified() const;
    // Some step holds edits that were never saved and would be lost with the history.
    bool hasUnsavedEdits() const;
    // Shows the newest step that holds unsaved edits, so that a question about them shows what
    // it asks about; false when there is none.
    bool showNewestUnsaved();

    // The newest step that holds unsaved edits, for a recovery copy.
    struct Unsaved {
        DocumentRef text;
        FileBinding file;
        quint64 id = 0;
    };
    std::optional<Unsaved> newestUnsaved() const;
    // The bytes of a step's text, valid until it changes.
    std::string_view bytesOf(const DocumentRef &text) const;

signals:
    void modifiedChanged(bool modified);
    // The shown step stands for another file, or the same one in another encoding.
    void fileChanged();
    void historyChanged();
    // Whether some step holds unsaved edits may have changed: a step came or went.
    void stepsChanged();
    // A step's text has been written to its file.
    void saved();

private:
    struct Step {
        DocumentRef text;
        FileBinding file;
        TextOrigin origin = TextOrigin::Run;
        quint64 id = 0;
        // Kept while the step is not shown, when its text cannot change.
        bool pristine = true;
        qint64 bytes = 0;
    };

    void leaveCurrent();
    void show(std::size_t step);
    void keepWithinBudget();
    bool isPristine(const Step &step) const;
    bool holdsUnsavedEdits(const Step &step) const;
    bool isSavedText(const Step &step) const;
    std::optional<std::size_t> newestUnsavedStep() const;
    void announceShownStep();
    void refreshModified();

    EditorView &m_editor;
    std::vector<Step> m_steps;
    std::size_t m_current = 0;
    quint64 m_lastId = 0;
    // The step whose text the file holds, and that file.
    quint64 m_savedStep = 0;
    QString m_savedPath;
    qint64 m_budget = kHistoryBudgetBytes;
    bool m_modified = false;
    bool m_refreshPending = false;
};

} // namespace tally::app
