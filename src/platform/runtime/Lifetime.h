#pragma once

// How a callback is kept from outliving what it calls.
//
// A registration (an event listener, a delayed call, a ticker) is held by a Connection that
// undoes it when destroyed; the owner keeps the connection as a member, so the registration
// goes with the owner. Where a callback cannot be taken back (it was handed to code that keeps
// no id), the owner's Lifetime guards it instead: the guarded callback does nothing once the
// owner is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace runtime {

/// One registration, undone when the connection is destroyed or disconnected. Move-only: a
/// moved-from connection holds nothing, so each registration is undone exactly once. Undoing
/// a registration whose source is already gone does nothing.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    /// `id` names the registration at its source (a listener id, a call id); `undo` takes
    /// it back.
    Connection(std::uint64_t id, std::function<void()> undo) : id_(id), undo_(std::move(undo)) {}
    Connection(Connection&& other) noexcept
        : id_(std::exchange(other.id_, 0)), undo_(std::exchange(other.undo_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            id_ = std::exchange(other.id_, 0);
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    /// Takes the registration back now; later calls do nothing.
    void disconnect() {
        id_ = 0;
        if (auto undo = std::exchange(undo_, nullptr)) undo();
    }
    /// Lets the registration stay for as long as its source lives (a listener added for
    /// good, a call that may outlive its caller) and returns its id.
    std::uint64_t release() {
        undo_ = nullptr;
        return std::exchange(id_, 0);
    }
    /// Whether this still holds a registration. A call that already ran still counts: taking
    /// it back then does nothing.
    bool connected() const { return static_cast<bool>(undo_); }
    explicit operator bool() const { return connected(); }
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_ = 0;
    std::function<void()> undo_;
};

/// The registrations one owner holds; all are taken back, newest first, when it is cleared or
/// destroyed.
class Connections {
public:
    Connections() = default;
    Connections(Connections&&) = default;
    Connections& operator=(Connections&& other) noexcept {
        if (this != &other) {
            clear();
            list_ = std::move(other.list_);
        }
        return *this;
    }
    ~Connections() { clear(); }

    void add(Connection connection) { list_.push_back(std::move(connection)); }
    Connections& operator+=(Connection connection) {
        add(std::move(connection));
        return *this;
    }
    /// Taking one back may run code that adds to this holder again: what is added then stays.
    void clear() {
        std::vector<Connection> taken = std::move(list_);
        list_.clear();
        while (!taken.empty()) taken.pop_back();
    }
    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }

private:
    std::vector<Connection> list_;
};

/// An owner's lifetime, for callbacks that capture the owner but cannot be taken back.
/// guard(fn) gives a callable that calls fn while the owner lives and does nothing once it is
/// gone. A copied owner is a new owner: copying gives a lifetime of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    template <class Fn>
    auto guard(Fn fn) const {
        return [alive = std::weak_ptr<const char>(token_),
                fn = std::move(fn)](auto&&... args) mutable {
            if (alive.lock()) fn(std::forward<decltype(args)>(args)...);
        };
    }
    /// Expires with this lifetime, for calls that watch an owner themselves (the targets of
    /// tweens and delayed calls).
    std::weak_ptr<void> token() const { return token_; }
    /// Ends this lifetime for every guard and token handed out so far; those made from now
    /// on follow a new one.
    void renew() { token_ = std::make_shared<char>(0); }
    /// Ends this lifetime before the owner's destructor is done: every guard and token,
    /// made before or after, does nothing from here on.
    void end() { token_.reset(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

}  // namespace runtime
