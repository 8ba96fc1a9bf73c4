/*
 * Folder gives each test a fresh directory under /tmp, made with mkdtemp. When the Folder is
 * destroyed it removes the entries in that directory, then the directory itself. write, read and
 * names work on files by their bare names inside it.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The user the unprivileged runs take when the tests run as root.
constexpr uid_t kNobody = 65534;

// A folder of its own for each test, removed with what is left in it.
class Folder {
public:
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the directory for its owner
    // only; the chmod lets other users, such as the kNobody runs, enter and list it.
    Folder() {
        char path[] = "/tmp/tallyline-files-test-XXXXXX";
        m_path = mkdtemp(path);
        chmod(m_path.c_str(), 0755);
    }
    // Permissions are restored first, so a test that narrowed them does not block removal. Only
    // entries directly inside are removed, and rmdir fails if anything is left.
    ~Folder() {
        chmod(m_path.c_str(), 0755);
        for (const std::string &name : names())
            std::remove(file(name).c_str());
        rmdir(m_path.c_str());
    }
    std::string file(const std::string &name) const { return m_path + "/" + name; }
    // Creates or truncates the file, writes text, then sets mode, so even a mode without write
    // permission still ends up with the text. Returns the full path.
    std::string write(const std::string &name, const std::string &text, mode_t mode = 0644) const {
        std::ofstream(file(name), std::ios::binary) << text;
        chmod(file(name).c_str(), mode);
        return file(name);
    }
    std::string read(const std::string &name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Sorted so tests can compare the list in a fixed order; a folder that cannot be opened gives
    // an empty list.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        if (DIR *dir = opendir(m_path.c_str())) {
            while (const dirent *entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    found.push_back(name);
            }
            closedir(dir);
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};
