/*
 * Checks how a message bus finds a window and sends, posts and copies data to it, with and without
 * a player. A test starts the player, looks its window up by class and uses that handle from then
 * on, even after the player has gone, when it must be refused. Delivery is judged by the file
 * names the player took, not just by what the bus returns.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"
#include "player/wa_protocol.h"

// What every message bus does alike. A Harness offers:
//   Messages& Bus();
//   void StartPlayer(int32_t version);      a player that answers this version
//   std::vector<std::string> WaitForNames(size_t n);  the file names it took, once there are n
//   void WaitUntilGone();                   after it was sent WM_DESTROY
template <class Harness>
class MessagesContract : public ::testing::Test {
protected:
    Harness harness;

    // A file name sent a character at a time, as unsigned bytes, ended by 0.
    void PostName(WindowHandle window, const std::string& name) {
        // Appending '\0' makes the loop post the ending 0 too. The cast keeps byte 0xE9 at 233;
        // where char is signed it would otherwise be sent as -23.
        for (const char c : name + '\0')
            EXPECT_TRUE(harness.Bus().PostTo(window, wa::kUser, static_cast<unsigned char>(c), wa::kPlayFile));
    }
};

TYPED_TEST_SUITE_P(MessagesContract);

TYPED_TEST_P(MessagesContract, WithoutAPlayerNothingIsFoundOrAnswered) {
    Messages& bus = this->harness.Bus();
    EXPECT_EQ(bus.FindTopWindow(wa::kWindowClass), 0u);
    // An answer may itself be 0, so LastSendAnswered is what tells it from no answer.
    EXPECT_EQ(bus.SendBounded(0, wa::kUser, 0, wa::kGetVersion), 0);
    EXPECT_FALSE(bus.LastSendAnswered());
    EXPECT_EQ(bus.SendCopyData(0, wa::kCopyDataPlayFile, std::string("c:\\a.mp3") + '\0'), 0);
    EXPECT_FALSE(bus.PostTo(0, wa::kUser, 'c', wa::kPlayFile));
}

TYPED_TEST_P(MessagesContract, APlayerIsFoundByItsClassAndAnswersWithAll32Bits) {
    // 73732 is 65536 + 8196, so a bus that kept only the low 16 bits would return 8196.
    this->harness.StartPlayer(73732);
    Messages& bus = this->harness.Bus();
    const WindowHandle window = bus.FindTopWindow(wa::kWindowClass);
    ASSERT_NE(window, 0u);
    EXPECT_EQ(bus.FindTopWindow("Winamp v2.x"), 0u);
    EXPECT_EQ(bus.SendBounded(window, wa::kUser, 0, wa::kGetVersion), 73732);
    EXPECT_TRUE(bus.LastSendAnswered());
}

TYPED_TEST_P(MessagesContract, PostedBytesAndCopiedBlocksArriveUnchanged) {
    this->harness.StartPlayer(8196);
    Messages& bus = this->harness.Bus();
    const WindowHandle window = bus.FindTopWindow(wa::kWindowClass);
    ASSERT_NE(window, 0u);
    this->PostName(window, "c:\\caf\xE9\xFF.mp3");
    // Waits for the posted name before sending the next, since a sent message can overtake posted
    // ones and change the order.
    ASSERT_EQ(this->harness.WaitForNames(1).size(), 1u);
    EXPECT_NE(bus.SendCopyData(window, wa::kCopyDataPlayFile, std::string("d:\\\x80\xE9t\xE9.mp3") + '\0'), 0);
    EXPECT_EQ(this->harness.WaitForNames(2),
              (std::vector<std::string>{"c:\\caf\xE9\xFF.mp3", "d:\\\x80\xE9t\xE9.mp3"}));
}

TYPED_TEST_P(MessagesContract, APlayerSentWmDestroyIsGone) {
    this->harness.StartPlayer(8196);
    Messages& bus = this->harness.Bus();
    const WindowHandle window = bus.FindTopWindow(wa::kWindowClass);
    ASSERT_NE(window, 0u);
    bus.SendBounded(window, wa::kDestroy, 0, 0);
    // The player may still be closing when the send returns, so the lookup has to wait.
    this->harness.WaitUntilGone();
    EXPECT_EQ(bus.FindTopWindow(wa::kWindowClass), 0u);
    EXPECT_EQ(bus.SendBounded(window, wa::kUser, 0, wa::kGetVersion), 0);
    EXPECT_FALSE(bus.LastSendAnswered());
    EXPECT_FALSE(bus.PostTo(window, wa::kUser, 'c', wa::kPlayFile));
}

REGISTER_TYPED_TEST_SUITE_P(MessagesContract, WithoutAPlayerNothingIsFoundOrAnswered,
                            APlayerIsFoundByItsClassAndAnswersWithAll32Bits, PostedBytesAndCopiedBlocksArriveUnchanged,
                            APlayerSentWmDestroyIsGone);
