#include "document_loader.h"

#include "editor_view.h"
#include "scintilla_loader.h"

#include <algorithm>
#include <new>

namespace {

// Small enough that a Stop waits only a few milliseconds for the slice under way.
constexpr std::size_t kSliceBytes = std::size_t{4} << 20;

} // namespace

std::unique_ptr<DocumentLoader> DocumentLoader::create(const EditorView &editor) {
    auto *loader = reinterpret_cast<ScintillaLoader *>(
        editor.SendScintilla(QsciScintillaBase::SCI_CREATELOADER, 0UL,
                             static_cast<long>(QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE)));
    if (!loader)
        throw std::bad_alloc();
    return std::unique_ptr<DocumentLoader>(new DocumentLoader(loader));
}

DocumentLoader::~DocumentLoader() {
    if (m_loader)
        m_loader->Release();
}

bool DocumentLoader::append(std::string_view bytes, const std::atomic<bool> *stop) {
    while (!bytes.empty()) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        const std::size_t slice = std::min(bytes.size(), kSliceBytes);
        if (m_loader->AddData(bytes.data(), static_cast<std::ptrdiff_t>(slice)) != 0)
            throw std::bad_alloc();
        bytes.remove_prefix(slice);
    }
    return true;
}

void *DocumentLoader::takeDocument() {
    void *document = m_loader->ConvertToDocument();
    m_loader = nullptr;
    return document;
}
