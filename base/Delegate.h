#pragma once

#include <type_traits>

namespace Base {

template <typename Signature>
class Delegate;

// A non-owning callable bound to an object and one of its members, two words wide.
// Two delegates are equal when they are bound to the same object and the same member, so
// an unsubscription can be written with a freshly made delegate, as a subscription was.
template <typename R, typename... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <auto Member, typename T>
    static Delegate Bind(T* instance)
    {
        Delegate d;
        d.instance = const_cast<void*>(static_cast<const void*>(instance));
        d.thunk = [](void* self, A... args) -> R {
            return (static_cast<T*>(self)->*Member)(static_cast<A>(args)...);
        };
        return d;
    }

    template <R (*Function)(A...)>
    static Delegate Bind()
    {
        Delegate d;
        d.thunk = [](void*, A... args) -> R { return Function(static_cast<A>(args)...); };
        return d;
    }

    R operator()(A... args) const { return thunk(instance, static_cast<A>(args)...); }

    explicit operator bool() const { return thunk != nullptr; }
    bool operator==(const Delegate&) const = default;

private:
    void* instance = nullptr;
    R (*thunk)(void*, A...) = nullptr;
};

namespace Detail {
template <typename MemberPointer>
struct MemberTraits;
template <typename T, typename R, typename... A>
struct MemberTraits<R (T::*)(A...)> {
    using Class = T;
    using Signature = R(A...);
};
template <typename T, typename R, typename... A>
struct MemberTraits<R (T::*)(A...) const> {
    using Class = const T;
    using Signature = R(A...);
};
} // namespace Detail

// Bind<&Presenter::HandleSelected>(this): the delegate's signature is the member's own.
template <auto Member, typename T>
auto Bind(T* instance)
{
    using Traits = Detail::MemberTraits<decltype(Member)>;
    static_assert(std::is_base_of_v<std::remove_const_t<typename Traits::Class>, std::remove_const_t<T>>,
        "the member must belong to the bound object's class");
    return Delegate<typename Traits::Signature>::template Bind<Member>(instance);
}

} // namespace Base
