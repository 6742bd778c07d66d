/*
 * Keeps the scene tree in drawing order and holds the tasks behind actions and timers. Children
 * are sorted by z as they are inserted, and drawing and visiting rely on that. Actions and timers
 * share one task list, in which only timers have a name. Each frame the stage collects the tasks
 * of the running scenes, sorts them by serial and advances them.
 */
#include "scene/Node.h"

#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/Particles.h"

namespace engine {
namespace {

constexpr Point kNowhere{-1e7, -1e7};

bool isRunningAction(const std::shared_ptr<Task>& task) {
    return !task->over && !task->timer;
}

}  // namespace

Node::~Node() {
    // The stage may still hold a task that it collected for this frame, so the task can outlive
    // the node and must be ended here.
    for (const auto& task : tasks_) task->end();
}

Sprite* Node::addSprite(const std::string& picture, Point position, const Look& look) {
    return add(std::make_unique<Sprite>(picture), position, look);
}

Label* Node::addLabel(const std::string& text, const TextStyle& style, Point position, const Look& look) {
    return add(std::make_unique<Label>(text, style), position, look);
}

Layer* Node::addLayer(Point position, const Look& look) {
    return add(std::make_unique<Layer>(), position, look);
}

Particles* Node::addParticles(const std::string& description, Point position, int z) {
    return add(std::make_unique<Particles>(description), position, {.z = z});
}

// Sets z without sorting, so it must come before the node is inserted, as in add(). It does not
// count as a placing.
void Node::dress(Point position, const Look& look) {
    position_ = position;
    z_ = look.z;
    anchor_ = look.anchor;
    scale_ = look.scale;
    rotation_ = look.rotation;
    opacity_ = look.opacity;
    shown_ = look.shown;
}

void Node::insert(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Finds the first child with a greater z, so a newcomer follows its equals: a 5 added to 0, 5,
    // 9 lands before the 9.
    const auto above = std::partition_point(children_.begin(), children_.end(),
                                            [z = child->z_](const auto& other) { return other->z_ <= z; });
    children_.insert(above, std::move(child));
}

// Needs a parent. The node's parent_ still points to the old one afterwards, until insert() sets
// it.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto slot = std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Node::remove() {
    // The returned pointer is the sole owner, so the node must not be touched after this.
    detach().reset();
}

template <typename OnChild, typename OnSelf>
void Node::inDrawingOrder(OnChild onChild, OnSelf onSelf) const {
    auto child = children_.begin();
    // Children with a negative z lie behind the node itself. With children at -1, 0 and 3, the
    // node is drawn second.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) onChild(**child);
    onSelf();
    for (; child != children_.end(); ++child) onChild(**child);
}

void Node::forEach(const std::function<void(Node&)>& visitor) {
    inDrawingOrder([&](Node& child) { child.forEach(visitor); }, [&] { visitor(*this); });
}

void Node::collectQuads(DrawList& quads, const Transform& outer) const {
    if (!shown_) return;
    const Transform toTarget = outer * toParent();
    // Returning here leaves out the children too, as it does for a hidden node.
    if (toTarget.isCollapsed()) return;
    inDrawingOrder([&](const Node& child) { child.collectQuads(quads, toTarget); }, [&] { draw(quads, toTarget); });
}

void Node::place(Point position) {
    position_ = position;
    ++placings_;
}

void Node::place(Point position, int z) {
    place(position);
    setZ(z);
}

void Node::setZ(int z) {
    // Stored first, because insert() finds the new place by it. The move shifts the parent's list,
    // so it must not happen while forEach() is walking that list.
    z_ = z;
    if (parent_) parent_->insert(detach());
}

Point Node::fromScreen(Point point) const {
    const std::optional<Transform> inverse = toScreen().inverse();
    return inverse ? (*inverse)(point) : kNowhere;
}

void Node::start(Action action, std::optional<TimerName> timer) {
    // One counter serves all nodes, so tasks can be run in the order in which they were started
    // across the whole tree.
    static std::uint64_t serial = 0;
    tasks_.push_back(std::make_shared<Task>(Task{this, std::move(action), timer, ++serial}));
}

void Node::stopActions() {
    for (const auto& task : tasks_) {
        if (isRunningAction(task)) task->end();
    }
}

int Node::actionCount() const {
    return static_cast<int>(std::count_if(tasks_.begin(), tasks_.end(), isRunningAction));
}

void Node::startOnce(TimerName name, double seconds, std::function<void()> callback) {
    if (pendingTimer(name)) return;
    // No longer pending when it fires, so that the callback can ask for itself again.
    const auto fire = [this, name, callback = std::move(callback)] {
        // Only the name is freed for a new timer; the stage's own reference keeps the task alive
        // through the callback.
        cancelTimer(name);
        callback();
    };
    start(sequence(wait(seconds), call(fire)), name);
}

void Node::startRepeating(TimerName name, double seconds, const Repeats& repeats, std::function<void()> callback) {
    if (pendingTimer(name)) return;
    const Action fire = call(std::move(callback));
    const Action again = sequence(wait(seconds), fire);
    // The first call stands outside the repetition, hence the minus one. With first 1, times 3 and
    // an interval of 2, the calls come at 1, 3 and 5 seconds.
    const Action rest = repeats.times ? repeat(*repeats.times - 1, again) : forever(again);
    start(sequence(wait(repeats.first.value_or(seconds)), fire, rest), name);
}

void Node::cancelTimer(TimerName name) {
    if (Task* timer = pendingTimer(name)) timer->end();
}

// A paused timer still counts as pending, so asking for it again does not start a second one.
Task* Node::pendingTimer(TimerName name) const {
    for (const auto& task : tasks_) {
        if (!task->over && task->timer == name) return task.get();
    }
    return nullptr;
}

void Node::pause() {
    for (const auto& task : tasks_) task->paused = true;
}

void Node::resume() {
    for (const auto& task : tasks_) task->paused = false;
}

void Node::collectTasks(std::vector<std::shared_ptr<Task>>& tasks) {
    // Tasks leave the list only here, so other methods can end them while looping over it.
    std::erase_if(tasks_, [](const auto& task) { return task->over; });
    tasks.insert(tasks.end(), tasks_.begin(), tasks_.end());
    // Hidden nodes are not passed over, so hiding a node does not stop its actions or timers.
    for (const auto& child : children_) child->collectTasks(tasks);
}

}  // namespace engine
