#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace tally {

// A block of bytes that grows keeping its content. It grows through realloc, which moves the
// pages of a large block in place instead of copying them, so a block the size of one huge
// line never stands in memory twice while it grows.
class GrowingBlock {
public:
    explicit GrowingBlock(std::size_t capacity) : m_capacity(capacity) {
        m_data = static_cast<char *>(std::malloc(capacity));
        if (!m_data)
            throw std::bad_alloc();
    }
    ~GrowingBlock() { std::free(m_data); }
    GrowingBlock(const GrowingBlock &) = delete;
    GrowingBlock &operator=(const GrowingBlock &) = delete;

    char *data() const { return m_data; }
    std::size_t capacity() const { return m_capacity; }

    // Grows to `capacity` bytes; the first capacity() bytes stay as they were.
    void grow(std::size_t capacity) {
        auto *grown = static_cast<char *>(std::realloc(m_data, capacity));
        if (!grown)
            throw std::bad_alloc();
        m_data = grown;
        m_capacity = capacity;
    }

private:
    char *m_data;
    std::size_t m_capacity;
};

} // namespace tally
