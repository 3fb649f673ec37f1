#pragma once
// The host application's side of the bridge: an object that answers methods by name and
// signature, as the host's activity class does. Three signatures exist:
//   "()V"  no argument, no result
//   "(I)V" one int argument, no result
//   "()Z"  no argument, a bool result
//
// HostMethodTable is a ready registry: register closures by name and signature and it answers
// them. A desktop host derives from it (or from HostActivity) and registers what it offers;
// RecordingHost (below) records every call for tests.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Whether the host has a method of that name and signature.
    virtual bool hasMethod(std::string_view name, std::string_view signature) const = 0;
    // Calls a method that hasMethod accepted. `argument` is 0 for the no-argument shapes; the
    // result is the method's bool for "()Z" and false otherwise.
    virtual bool invoke(std::string_view name, std::string_view signature, int argument) = 0;
};

class HostMethodTable : public HostActivity {
public:
    void addMethod(std::string name, std::function<void()> method);      // "()V"
    void addMethod(std::string name, std::function<void(int)> method);   // "(I)V"
    void addBoolMethod(std::string name, std::function<bool()> method);  // "()Z"
    void removeMethod(std::string_view name, std::string_view signature);

    bool hasMethod(std::string_view name, std::string_view signature) const override;
    bool invoke(std::string_view name, std::string_view signature, int argument) override;

private:
    using Method = std::function<bool(int)>;
    std::map<std::pair<std::string, std::string>, Method, std::less<>> methods_;
};

// A host for tests: records each call in order. By default it has every method of the three
// signatures (so the game's calls all land); `onlyMethods` limits it to a given list.
class RecordingHost : public HostActivity {
public:
    struct Call {
        std::string name;
        std::string signature;
        int argument = 0;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // Restricts the host to these (name, signature) pairs; an empty list means all methods.
    void onlyMethods(std::vector<std::pair<std::string, std::string>> methods) {
        allowed_ = std::move(methods);
    }
    // What "()Z" methods answer, by name (false when not set).
    void setBoolResult(const std::string& name, bool result) { boolResults_[name] = result; }

    const std::vector<Call>& calls() const { return calls_; }
    int callCount(std::string_view name) const;
    void clearCalls() { calls_.clear(); }

    bool hasMethod(std::string_view name, std::string_view signature) const override;
    bool invoke(std::string_view name, std::string_view signature, int argument) override;

private:
    std::vector<std::pair<std::string, std::string>> allowed_;
    std::map<std::string, bool, std::less<>> boolResults_;
    std::vector<Call> calls_;
};

}  // namespace engine
