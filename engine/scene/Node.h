#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "action/Composites.h"
#include "action/Task.h"
#include "graphics/Quad.h"

namespace engine {

class Label;
class Layer;
class Particles;
class Sprite;
struct TextStyle;

inline constexpr int kNoTag = -1;

/// How a new node differs from the default: `addSprite("bus.png", stop, {.z = 10, .shown = false})`.
struct Look {
    int z = 0;
    Point anchor{0.5, 0.5};
    Scale scale{};
    double rotation = 0;
    int opacity = 255;
    bool shown = true;
};

/// The schedule of a repeating timer.
struct Repeats {
    std::optional<double> first{};  ///< Seconds to the first call, if not one interval.
    std::optional<int> times{};     ///< Calls in all, if not endless.
};

/// A thing in a scene. It owns its children, which are placed from its bottom-left corner, are drawn by z order and
/// then in the order added, and do not inherit its opacity.
class Node {
public:
    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree.

    template <std::derived_from<Node> Kind>
    Kind* add(std::unique_ptr<Kind> child) {
        Kind* added = child.get();
        insert(std::move(child));
        return added;
    }

    template <std::derived_from<Node> Kind>
    Kind* add(std::unique_ptr<Kind> child, Point position, const Look& look = {}) {
        child->dress(position, look);
        return add(std::move(child));
    }

    Sprite* addSprite(const std::string& picture, Point position = {}, const Look& look = {});
    Label* addLabel(const std::string& text, const TextStyle& style, Point position, const Look& look = {});
    Layer* addLayer(Point position = {}, const Look& look = {});
    Particles* addParticles(const std::string& description, Point position, int z = 0);

    /// Destroys this node and its children.
    void remove();
    Node* parent() const { return parent_; }

    /// Calls `visitor` for this node and all below it, hidden ones too, in drawing order.
    void forEach(const std::function<void(Node&)>& visitor);

    // Looks.

    Point position() const { return position_; }
    void place(Point position);
    void place(Point position, int z);
    /// Moves the node without counting as a placing, so a hop that is under way carries on from there.
    void shift(Point offset) { position_ = position_ + offset; }
    unsigned placings() const { return placings_; }

    int z() const { return z_; }
    /// Also makes the node the last drawn among those of that z order.
    void setZ(int z);

    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    /// In degrees, clockwise.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    bool isShown() const { return shown_; }
    bool isShownWithAncestors() const { return shown_ && (!parent_ || parent_->isShownWithAncestors()); }

    // Space.

    virtual Size size() const { return {}; }
    /// The point that the node scales and turns about, in its own space.
    Point pivot() const { return {size().width * anchor_.x, size().height * anchor_.y}; }
    virtual Transform toParent() const { return Transform::placing(pivot(), position_, scale_, rotation_); }
    Transform toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

    /// In the parent's space, with scale and rotation. A hidden node keeps its box.
    Rect box() const { return toParent().bounds(Rect::of(size())); }
    /// Whether the box holds a point of the parent's space.
    bool contains(Point point) const { return box().contains(point); }
    /// Whether the boxes of two nodes with one parent meet.
    bool meets(const Node& sibling) const { return box().meets(sibling.box()); }

    /// A point of the screen in this node's space: far from everything if the node or an ancestor has scale 0.
    Point fromScreen(Point point) const;
    /// A point of this node's space in the space of `other`.
    Point pointIn(const Node& other, Point point) const { return other.fromScreen(toScreen()(point)); }
    /// Whether a point of this node's space lies in the box of `target`, wherever in the scene that is.
    bool hits(const Node& target, Point point) const { return target.contains(pointIn(*target.parent_, point)); }

    // Actions. They begin with the next frame in which the node's scene runs.

    /// Runs the actions one after the other, counted as one.
    template <typename... More>
    void run(Action first, More&&... more) {
        start(sequence(std::move(first), std::forward<More>(more)...), std::nullopt);
    }

    void stopActions();
    int actionCount() const;
    bool isIdle() const { return actionCount() == 0; }

    // Timers, which call a method of this node. Asking for one that is pending leaves it as it was.

    template <std::derived_from<Node> Self>
    void once(double seconds, void (Self::*method)()) {
        startOnce(TimerName(method), seconds, bound(method));
    }

    template <std::derived_from<Node> Self>
    void every(double seconds, void (Self::*method)(), const Repeats& repeats = {}) {
        startRepeating(TimerName(method), seconds, repeats, bound(method));
    }

    template <std::derived_from<Node> Self>
    void cancel(void (Self::*method)()) {
        cancelTimer(TimerName(method));
    }

    /// Holds the actions and timers that the node has now; later ones run as usual.
    void pause();
    void resume();

    // For the engine.

    virtual Layer* asLayer() { return nullptr; }
    virtual Sprite* asSprite() { return nullptr; }
    void collectTasks(std::vector<std::shared_ptr<Task>>& tasks);
    /// Appends the quads of this node and its children. `outer` leads from the parent's space to the target.
    void collectQuads(DrawList& quads, const Transform& outer = {}) const;

private:
    virtual void draw(DrawList&, const Transform& /*toTarget*/) const {}

    template <typename Self>
    std::function<void()> bound(void (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }

    void dress(Point position, const Look& look);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    template <typename OnChild, typename OnSelf>
    void inDrawingOrder(OnChild onChild, OnSelf onSelf) const;

    void start(Action action, std::optional<TimerName> timer);
    void startOnce(TimerName name, double seconds, std::function<void()> callback);
    void startRepeating(TimerName name, double seconds, const Repeats& repeats, std::function<void()> callback);
    void cancelTimer(TimerName name);
    Task* pendingTimer(TimerName name) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  ///< In drawing order.
    std::vector<std::shared_ptr<Task>> tasks_;
    Point position_;
    Point anchor_{0.5, 0.5};
    Scale scale_;
    double rotation_ = 0;
    unsigned placings_ = 0;
    int z_ = 0;
    int opacity_ = 255;
    int tag_ = kNoTag;
    bool shown_ = true;
};

}  // namespace engine
