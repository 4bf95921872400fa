// Multicast events: order, identity, changes during an invoke, dead targets, errors and the
// process's count of live handlers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/core.h"
#include "support/log_capture.h"

namespace lt {
namespace {

using ::testing::ElementsAre;

// Shared by the handlers of all objects, so that one list shows the order of calls across them.
// SetUp empties it before each test.
std::vector<std::string> g_calls;

// Its handlers note the object's name, a letter for the method and the value, as in a.A1. Those
// that change the event go through source, which Make sets, and through other and third, which the
// test must set first.
class Listener : public Component {
public:
    Event<int>* source = nullptr;
    Listener* other = nullptr;
    Listener* third = nullptr;
    void OnA(int v) { g_calls.push_back(name() + ".A" + std::to_string(v)); }
    void OnB(int v) { g_calls.push_back(name() + ".B" + std::to_string(v)); }
    void RemoveSelf(int v) {
        OnA(v);
        source->Remove(this, &Listener::RemoveSelf);
    }
    void RemoveOtherAndAddSelf(int v) {
        OnA(v);
        source->Remove(other, &Listener::OnA);
        source->Add(this, &Listener::OnB);
    }
    // Changes the event and invokes it again only for the value 1. The inner call passes 2, so it
    // returns early and the recursion ends there.
    void ChangeAndInvokeAgain(int v) {
        OnA(v);
        if (v != 1) return;
        source->Remove(other, &Listener::OnA);
        source->Add(third, &Listener::OnA);
        source->Invoke(2);
    }
    void ClearInInnerInvoke(int v) {
        OnA(v);
        if (v == 2) source->Clear();
    }
    // Using a Ref that was never set throws, which gives the event a failing handler.
    void Throw(int) {
        Ref<Transform> none;
        none->SetPosition(vec3::zero);
    }
    virtual void OnVirtual(int v) { g_calls.push_back(name() + ".base" + std::to_string(v)); }
};

class Overriding : public Listener {
public:
    void OnVirtual(int v) override { g_calls.push_back(name() + ".override" + std::to_string(v)); }
};

// A first base of its own puts the engine object away from the start of Mixed.
struct Tally {
    // Gives Tally a virtual table pointer of its own, so it takes up real space ahead of the
    // Listener part.
    virtual ~Tally() = default;
    int total = 0;
};
class Mixed : public Tally, public Listener {
public:
    void Count(int v) { total += v; }
};

// Holds its subscription as a member and ends it when disabled.
class Subscriber : public Listener {
public:
    Subscription token;
    void OnDisable() override { token.End(); }
};

void FreeHandler(int v) { g_calls.push_back("free" + std::to_string(v)); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Engine engine;
    Event<int> event;
    // Every listener made here points at the fixture's event; a component added in another way has
    // no source.
    Listener& Make(const std::string& name) {
        auto& l = GameObject::Create(name).AddComponent<Listener>();
        l.source = &event;
        return l;
    }
};

TEST_F(EventTest, HandlersRunInOrderAndAreIdentifiedByTargetAndMethod) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::OnA);
    event.Add(&b, &Listener::OnA);
    event.Add(&a, &Listener::OnB);
    event.Add(&FreeHandler);
    event.Remove(&b, &Listener::OnB);  // not there: nothing happens
    event.Invoke(1);
    event.Remove(&a, &Listener::OnA);
    event.Remove(&FreeHandler);
    event.Invoke(2);
    EXPECT_THAT(g_calls, ElementsAre("a.A1", "b.A1", "a.B1", "free1", "b.A2", "a.B2"));
}

TEST_F(EventTest, MethodsRunOnTheirOwnObjectThroughEveryBaseAndOverride) {
    Mixed& mixed = GameObject::Create("m").AddComponent<Mixed>();
    // Checks the layout that the test depends on: if both addresses were equal, a handler called
    // on an unadjusted pointer would still work and the test would prove nothing.
    ASSERT_NE(static_cast<void*>(static_cast<Object*>(&mixed)), static_cast<void*>(&mixed));
    Overriding& overriding = GameObject::Create("o").AddComponent<Overriding>();
    Listener& plain = Make("p");
    event.Add(&mixed, &Mixed::Count);
    // The class is named because the object is a Mixed while the method belongs to Listener, and
    // the two would not deduce to one type.
    event.Add<Listener>(&mixed, &Listener::OnA);
    // A pointer to a virtual method still dispatches on the object, so the override runs.
    event.Add<Listener>(&overriding, &Listener::OnVirtual);
    event.Add(&plain, &Listener::OnVirtual);
    event.Invoke(3);
    event.Remove(&mixed, &Mixed::Count);
    event.Remove<Listener>(&overriding, &Listener::OnVirtual);
    event.Invoke(4);
    EXPECT_EQ(mixed.total, 3);
    EXPECT_THAT(g_calls, ElementsAre("m.A3", "o.override3", "p.base3", "m.A4", "p.base4"));
}

TEST_F(EventTest, ChangesDuringAnInvokeTakeEffectFromTheNextOne) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    a.other = &c;
    event.Add(&a, &Listener::RemoveOtherAndAddSelf);
    event.Add(&b, &Listener::RemoveSelf);
    event.Add(&c, &Listener::OnA);
    // The calls are a.A1, b.A1 and c.A1. The second invoke then finds only a's two handlers, since
    // b removed itself as well.
    event.Invoke(1);  // c was removed and a.B added meanwhile: c still runs, a.B waits
    event.Invoke(2);
    EXPECT_THAT(g_calls, ElementsAre("a.A1", "b.A1", "c.A1", "a.A2", "a.B2"));
}

TEST_F(EventTest, AnInvokeInsideAnotherSeesTheHandlersAsTheyStoodWhenItBegan) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    a.other = &b;
    a.third = &c;
    event.Add(&a, &Listener::ChangeAndInvokeAgain);
    event.Add(&b, &Listener::OnA);
    event.Invoke(1);  // b removed and c added before the inner invoke: only the outer one still calls b
    event.Invoke(3);
    // The inner invoke runs a and c with 2, then the outer one goes on to b with 1, which it held
    // from its start. The invoke with 3 sees a and c.
    EXPECT_THAT(g_calls, ElementsAre("a.A1", "a.A2", "c.A2", "b.A1", "a.A3", "c.A3"));
}

TEST_F(EventTest, AClearInAnInnerInvokeLeavesEarlierRemovalsOut) {
    Listener& a = Make("a");
    Listener& x = Make("x");
    Listener& b = Make("b");
    Listener& c = Make("c");
    a.other = &b;
    a.third = &c;
    event.Add(&a, &Listener::ChangeAndInvokeAgain);
    event.Add(&x, &Listener::ClearInInnerInvoke);
    event.Add(&b, &Listener::OnA);
    // The clear is made by x in the inner invoke, yet c still gets its 2 there and b its 1 in the
    // outer one, as both were present when those invokes began. Nothing is left for the invoke
    // with 3.
    event.Invoke(1);  // b was removed before the inner invoke began: the inner clear keeps it out
    event.Invoke(3);
    EXPECT_THAT(g_calls, ElementsAre("a.A1", "a.A2", "x.A2", "c.A2", "x.A1", "b.A1"));
    EXPECT_TRUE(event.empty());
}

TEST_F(EventTest, DestroyedTargetsAreSkippedAndErrorsDoNotStopTheRest) {
    test::LogCapture log;
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    event.Add(&a, &Listener::OnA);
    event.Add(&b, &Listener::Throw);
    event.Add(&c, &Listener::OnA);
    engine.DestroyImmediate(a.gameObject());
    event.Invoke(7);
    EXPECT_THAT(g_calls, ElementsAre("c.A7"));
    // Only the throwing handler is logged; the destroyed target is passed over without a line.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "core: Listener on 'b': event handler: missing object: Transform is not set");
}

TEST_F(EventTest, RemovingADuplicateRemovesTheLastOneAdded) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::OnA);
    event.Add(&b, &Listener::OnA);
    event.Add(&a, &Listener::OnA);
    event.Remove(&a, &Listener::OnA);
    event.Invoke(1);
    // The order tells which one went: a, b, a becomes a, b. Had the first been removed, b would be
    // called before a.
    EXPECT_THAT(g_calls, ElementsAre("a.A1", "b.A1"));
    event.Remove(&a, &Listener::OnA);
    event.Invoke(2);
    EXPECT_THAT(g_calls, ElementsAre("a.A1", "b.A1", "b.A2"));
}

TEST_F(EventTest, AnInvokeDropsTheHandlersOfDestroyedTargets) {
    // Taken as a baseline because the count covers the whole engine and not just this event.
    const size_t before = engine.handlerCount();
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::OnA);
    event.Add(&b, &Listener::OnA);
    engine.DestroyImmediate(a.gameObject());
    EXPECT_EQ(event.size(), 2u);  // held until the event runs
    event.Invoke(1);
    EXPECT_EQ(event.size(), 1u);
    EXPECT_EQ(engine.handlerCount(), before + 1);
    event.Invoke(2);
    EXPECT_THAT(g_calls, ElementsAre("b.A1", "b.A2"));
}

TEST_F(EventTest, EveryHandlerRemovingItselfEmptiesTheEvent) {
    std::vector<Listener*> listeners;
    for (int i = 0; i < 50; ++i) {
        listeners.push_back(&Make(std::to_string(i)));
        event.Add(listeners.back(), &Listener::RemoveSelf);
    }
    // All 50 must still be called although the list loses an entry at every step, so no removal
    // may make the invoke skip the next handler.
    event.Invoke(0);
    EXPECT_EQ(g_calls.size(), 50u);
    EXPECT_TRUE(event.empty());
}

TEST_F(EventTest, TheEngineCountsHandlersUntilTheyAreRemovedOrTheirEventGoes) {
    const size_t before = engine.handlerCount();
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Add(&a, &Listener::RemoveSelf);
    event.Add(&b, &Listener::OnA);
    event.Add(&FreeHandler);
    event.Remove(&b, &Listener::OnB);  // not there
    EXPECT_EQ(engine.handlerCount(), before + 3);
    event.Invoke(1);  // a removes itself meanwhile
    EXPECT_EQ(engine.handlerCount(), before + 2);
    engine.DestroyImmediate(b.gameObject());  // a dead target's handler is still held
    // The event now holds b's handler, whose target is dead, and the free function.
    EXPECT_EQ(engine.handlerCount(), before + 2);
    {
        // A copy brings its own two handlers into the count, the dead target's included.
        Event<int> copy = event;
        EXPECT_EQ(engine.handlerCount(), before + 4);
        // Moving hands the two over, so the total stays the same.
        Event<int> moved = std::move(copy);
        EXPECT_EQ(engine.handlerCount(), before + 4);
        // Assigning an empty event releases the two that were held.
        moved = Event<int>();
        EXPECT_EQ(engine.handlerCount(), before + 2);
        // Copy assignment adds two again, and leaving the block takes them away.
        moved = event;
        EXPECT_EQ(engine.handlerCount(), before + 4);
    }
    EXPECT_EQ(engine.handlerCount(), before + 2);
    event.Clear();
    EXPECT_EQ(engine.handlerCount(), before);
    {
        Event<int> scoped;
        scoped.Add(&FreeHandler);
        EXPECT_EQ(engine.handlerCount(), before + 1);
    }
    EXPECT_EQ(engine.handlerCount(), before);
}

TEST_F(EventTest, ASubscriptionEndsWithItsHolder) {
    const size_t before = engine.handlerCount();
    auto& a = GameObject::Create("a").AddComponent<Subscriber>();
    auto& b = GameObject::Create("b").AddComponent<Subscriber>();
    // The token ties the handler's life to its holder, unlike Add, whose handler stays after the
    // target is destroyed until the next invoke.
    a.token = event.Connect<Listener>(&a, &Listener::OnA);
    b.token = event.Connect<Listener>(&b, &Listener::OnA);
    engine.DestroyImmediate(a.gameObject());
    EXPECT_EQ(event.size(), 1u);  // gone at once, not at the next invoke
    // Disabling is enough here, because OnDisable ends the token while the object lives on.
    b.SetEnabled(false);
    EXPECT_TRUE(event.empty());
    EXPECT_EQ(engine.handlerCount(), before);
    event.Invoke(1);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventTest, ASubscriptionFollowsItsEventAndOutlivesIt) {
    Listener& a = Make("a");
    Subscription token;
    {
        Event<int> first;
        // The token must keep track of its handler while the event is moved twice, first into
        // moved and then into assigned.
        token = first.Connect(&a, &Listener::OnA);
        Event<int> moved = std::move(first);
        Event<int> assigned;
        assigned = std::move(moved);
        assigned.Invoke(1);
        // The new connection is made first, and storing it ends the old one held by the token, so
        // one handler remains and the invoke with 2 reaches only OnB.
        token = assigned.Connect(&a, &Listener::OnB);  // the earlier one ends
        assigned.Invoke(2);
        EXPECT_EQ(assigned.size(), 1u);
    }
    // The event went with the block, yet the token still reports connected until End is called: it
    // does not tell whether the event exists.
    EXPECT_TRUE(token.connected());
    token.End();  // its event is gone: nothing to remove
    EXPECT_FALSE(token.connected());
    EXPECT_THAT(g_calls, ElementsAre("a.A1", "a.B2"));
}

}  // namespace
}  // namespace lt
