#pragma once

#include "Engine.h"

namespace host {

/// A panel over the dimmed game. It takes every touch, and the back key closes it.
class Dialog : public engine::Layer {
public:
    static std::unique_ptr<Dialog> askToLeave(std::function<void()> leave);
    static std::unique_ptr<Dialog> showSaved(const std::filesystem::path& picture);
    static std::unique_ptr<Dialog> sayThanks();

    explicit Dialog(const std::string& heading);

private:
    void addNote(const std::string& text, int size);
    /// The dialog closes, and then `onChosen` is called.
    void addButton(
        const std::string& picture, engine::Point position, std::function<void()> onChosen = [] {});
    void close(std::function<void()> afterwards);
    void backKeyPressed() override;

    engine::Sprite* veil_ = nullptr;
    engine::Node* panel_ = nullptr;  ///< With its origin in the middle of the screen.
    bool closing_ = false;
};

}  // namespace host
