/*
 * Checks that event hubs group subscriptions by the subscriber's address, so that one call cuts
 * them all, while a slot connected directly lasts until its own connection is cut. Results are
 * read straight after publishing, so delivery must be synchronous.
 */
#include <gtest/gtest.h>

#include "Core/Events/CoreEventHub.h"

#include <string>

namespace {

TEST(CoreEventHubTest, SubscribersAreCutAtOnceAndSignalsAreMadeOnce) {
  CoreEventHub hub;
  int first = 0, second = 0;
  // Only the addresses matter, as identities; the values are not read.
  const int a = 0, b = 0;
  hub.Subscribe<YQcore::Events::ReceiverStateEvent>(&a, [&](const YQcore::Events::ReceiverStateEvent& e) { first += e.state; });
  hub.Subscribe<Events::GuiDestructingEvent>(&a, [&](const Events::GuiDestructingEvent&) { first += 10; });
  hub.Subscribe<YQcore::Events::ReceiverStateEvent>(&b, [&](const YQcore::Events::ReceiverStateEvent& e) { second += e.state; });
  EXPECT_EQ(hub.GetSignal<Events::GuiDestructingEvent>(), hub.GetSignal<Events::GuiDestructingEvent>());
  hub.Publish(YQcore::Events::ReceiverStateEvent{2});
  hub.Publish(Events::GuiDestructingEvent{});
  hub.DisconnectAll(&a);
  hub.Publish(YQcore::Events::ReceiverStateEvent{1});
  hub.Publish(Events::GuiDestructingEvent{});
  // 2 from the state event plus 10 from the other; what came after the cut adds nothing. The
  // second subscriber gets 2 + 1 = 3.
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(hub.SubscriberCount(), 1u);
}

TEST(CoreEventHubTest, AConnectedSlotRunsAfterTheEarlierOnesAndOnlyItsConnectionCutsIt) {
  SignalHub hub;
  std::string order;
  const int subscriber = 0;
  hub.Subscribe<Events::GuiDestructingEvent>(&subscriber, [&](const Events::GuiDestructingEvent&) { order += "s"; });
  boost::signals2::connection connection =
      hub.Connect<Events::GuiDestructingEvent>([&](const Events::GuiDestructingEvent&) { order += "c"; });
  hub.Publish(Events::GuiDestructingEvent{});
  EXPECT_EQ(order, "sc");
  hub.DisconnectAll(&subscriber);
  hub.Publish(Events::GuiDestructingEvent{});
  // DisconnectAll removed the "s" slot, so the second publish appends just "c".
  EXPECT_EQ(order, "scc") << "a connection recorded for no subscriber stays";
  connection.disconnect();
  hub.Publish(Events::GuiDestructingEvent{});
  EXPECT_EQ(order, "scc");
  EXPECT_EQ(hub.SubscriberCount(), 0u);
}

}  // namespace
