/*
 * Test fixture that gives each journal test its own temporary folder and removes it afterwards.
 * writeJournal builds a text-based journal in one order: create, append the base, seal, add the
 * edits, flush. readAll and writeAll let a test harm the bytes on disk. readRaw is the file reader
 * handed to replayJournal.
 */
#pragma once

#include "journal_replay.h"
#include "journal_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tally::journal::testing {

// A private folder for the journals of one test, gone after it.
class JournalFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in the buffer itself, so afterwards `pattern` holds
        // the created folder's name; if it fails, the assertion stops SetUp.
        std::string pattern = (std::filesystem::temp_directory_path() / "journal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string pathOf(const std::string &name) const { return (m_folder / name).string(); }

    // A journal with a text base and `edits`, all on the disk.
    std::string writeJournal(const std::string &base, const std::vector<JournalRecord> &edits,
                             const std::string &name = "a.journal") {
        const std::string path = pathOf(name);
        std::unique_ptr<JournalWriter> writer = JournalWriter::create(path, JournalBase::text());
        EXPECT_TRUE(writer);
        writer->appendBase(base);
        // The base is sealed before any edit is added; editsWaitForTheBase shows that flush fails
        // while the base is unsealed.
        writer->seal();
        for (const JournalRecord &edit : edits)
            writer->add(edit);
        EXPECT_TRUE(writer->flush());
        return path;
    }

    static std::string readAll(const std::string &path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    static void writeAll(const std::string &path, const std::string &bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // A missing file gives nullopt rather than an empty string, so an empty file and an absent
    // file are told apart.
    static std::optional<std::string> readRaw(const std::string &path) {
        if (!std::filesystem::exists(path))
            return std::nullopt;
        return readAll(path);
    }

    std::filesystem::path m_folder;
};

} // namespace tally::journal::testing
