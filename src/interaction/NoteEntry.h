#pragma once

#include <string>

namespace veldrift {

// A note the player has collected: a title and a body.
class NoteEntry {
public:
    NoteEntry() = default;
    NoteEntry(std::string title, std::string body) : noteTitle(std::move(title)), noteBody(std::move(body)) {}

    const std::string& NoteTitle() const { return noteTitle; }
    const std::string& NoteBody() const { return noteBody; }

    std::string noteTitle;
    std::string noteBody;
};

} // namespace veldrift
