/*
 * Drives a message popup through its openings and checks what it shows, which action runs and
 * when. The number of values passed to Push picks the form: three give a notice with a close
 * button, six a question with no and yes buttons. Closing by the close button or the back key
 * fades out first and runs the close action at the end, while yes and no run at once when the
 * question was asked without a fade. The popup is pooled, so several tests reopen the same object
 * to see what an earlier caller leaves behind.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "engine/testkit/Expect.h"
#include "game/shell/MessagePopup.h"
#include "game/shell/ShellScreensWorld.h"

namespace game {
namespace {

class MessagePopupTest : public shell_testing::ShellScreensWorld {
protected:
    // An action that writes its name into `calls` when it runs.
    std::function<void()> Note(const std::string& name) {
        // Captures the name by copy, since the popup may run the action many frames after this
        // call has returned.
        return [this, name] { calls.push_back(name); };
    }

    MessagePopup* Notice(const std::string& title, const std::string& content, std::any onClose) {
        return Push<MessagePopup>("Popup/MessagePopup", {title, content, std::move(onClose)});
    }
    MessagePopup* Question(const std::string& title, const std::string& content, std::any onClose,
                           std::any no, std::any yes, bool fade) {
        return Push<MessagePopup>("Popup/MessagePopup",
                                  {title, content, std::move(onClose), std::move(no), std::move(yes), fade});
    }

    // Looks at the whole parent chain, so a button under a hidden parent counts as hidden; an
    // unbound one does too.
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // The order is close, no, yes, so {true, false, false} reads as a notice.
    static std::vector<bool> Buttons(const MessagePopup* popup) {
        return {Shown(popup->CloseButton), Shown(popup->NoButton), Shown(popup->YesButton)};
    }

    std::vector<std::string> calls;
};

TEST_F(MessagePopupTest, ANoticeShowsOnlyCloseAndRunsItsActionOnceTheFadeOutEnds) {
    MessagePopup* popup = Notice(GlobalInfo::NoAdsTitle, GlobalInfo::NoAdsContent, Note("closed"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Buttons(popup), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(popup->TitleText->text(), "No Reward Ads");
    EXPECT_EQ(
        popup->ContentText->text(),
        "There is no reward ads available right now. Please check your internet connection or return later!");
    LetFadesEnd();
    EXPECT_FLOAT_EQ(popup->Holder->alpha(), 1.0f);

    Tap(popup->CloseButton.get());
    // Tap runs a single frame and the fade lasts 0.3 s, about 18 frames at 60 a second, so the
    // sound has played here but the action has not run.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_back"});
    EXPECT_TRUE(calls.empty()) << "the close action waits for the fade-out";
    EXPECT_TRUE(IsOpen(popup));
    LetFadesEnd();
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_FALSE(IsOpen(popup));

    // The pooled popup comes back; an empty title keeps the last one on its label.
    MessagePopup* again = Notice("", "Second text", std::any());
    EXPECT_EQ(again, popup);
    EXPECT_EQ(again->TitleText->text(), "No Reward Ads");
    EXPECT_EQ(again->ContentText->text(), "Second text");
}

TEST_F(MessagePopupTest, AQuestionWithoutFadeShowsAtOnceAndYesClosesImmediately) {
    // A notice closed first leaves the content faded out and untouchable.
    MessagePopup* popup = Notice("Notice", "Text", std::any());
    PressBack();
    LetFadesEnd();
    ASSERT_FALSE(IsOpen(popup));
    ASSERT_FALSE(popup->Holder->interactable());
    TakeSounds();

    ASSERT_EQ(Question(GlobalInfo::QuitTournamentTitle, GlobalInfo::QuitTournamentContent, Note("closed"),
                       Note("no"), Note("yes"), false),
              popup);
    EXPECT_EQ(Buttons(popup), (std::vector<bool>{false, true, true}));
    // No frame has run since the push, so the push itself must have undone the earlier fade-out;
    // otherwise the content would stay at alpha 0 and ignore touches.
    EXPECT_FLOAT_EQ(popup->Holder->alpha(), 1.0f);
    EXPECT_TRUE(popup->Holder->interactable());
    EXPECT_EQ(popup->ContentText->text(), "You will lose if you quit now.\nAre you sure?");

    Tap(popup->YesButton.get());
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_FALSE(IsOpen(popup)) << "yes closes without the fade-out";
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"sfx_click"});
}

TEST_F(MessagePopupTest, TheBackKeyOnAQuestionFadesOutAndRunsTheCloseActionNotTheNoAction) {
    MessagePopup* popup = Question("Quit Tournament", "Sure?", Note("closed"), Note("no"), Note("yes"), true);
    EXPECT_FLOAT_EQ(popup->Holder->alpha(), 0.0f) << "fading in";
    LetFadesEnd();

    // All three actions are set here, so the recorded name tells which path the back key took.
    PressBack();
    EXPECT_TRUE(calls.empty());
    LetFadesEnd();
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_FALSE(IsOpen(popup));
}

TEST_F(MessagePopupTest, AnOpeningWithFewerValuesNeverRunsThePreviousCallersActions) {
    struct Case {
        const char* name;
        brume::InitParams params;
        std::vector<bool> buttons;
        std::vector<std::string> ownCalls;  // what a back-key close of this opening runs
    };
    const std::vector<Case> cases = {
        {"no values", {}, {false, false, false}, {}},
        {"one value", {std::string("Title only")}, {false, false, false}, {}},
        {"three values",
         {std::string("Notice"), std::string("Text"), Note("notice closed")},
         {true, false, false},
         {"notice closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // The previous caller asks a question and gets its answer.
        MessagePopup* popup =
            Question("Question", "?", Note("old close"), Note("old no"), Note("old yes"), false);
        Tap(popup->NoButton.get());
        ASSERT_EQ(calls, std::vector<std::string>{"old no"});
        calls.clear();

        ASSERT_EQ(Push<MessagePopup>("Popup/MessagePopup", c.params), popup);
        EXPECT_EQ(Buttons(popup), c.buttons);
        // Called directly because these openings hide the no and yes buttons; an action left from
        // the question would show up in calls.
        popup->OnYes();
        popup->OnNo();
        EXPECT_TRUE(calls.empty()) << "the no and yes actions belonged to the previous caller";

        // Opens again with the same values so that the close path starts from a new opening, not
        // from one the two calls above have acted on.
        ASSERT_EQ(Push<MessagePopup>("Popup/MessagePopup", c.params), popup);
        LetFadesEnd();
        PressBack();
        LetFadesEnd();
        EXPECT_FALSE(IsOpen(popup));
        EXPECT_EQ(calls, c.ownCalls);
    }
}

TEST_F(MessagePopupTest, AQuestionWithoutItsFadeFlagIsReportedAndFadesIn) {
    // Six values make it a question, but the last is empty where a bool is expected. The popup
    // logs an error and still opens, fading in as if the flag were true.
    MessagePopup* popup = Push<MessagePopup>(
        "Popup/MessagePopup",
        {std::string("Q"), std::string("?"), std::any(), Note("no"), Note("yes"), std::any()});
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Error, "fade flag"));
    EXPECT_EQ(Buttons(popup), (std::vector<bool>{false, true, true}));
    EXPECT_FLOAT_EQ(popup->Holder->alpha(), 0.0f);
    LetFadesEnd();
    Tap(popup->YesButton.get());
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
}

TEST_F(MessagePopupTest, AParameterOfTheWrongTypeIsReportedAndReadAsAbsent) {
    // The number 42 stands where the title goes and a string where the close action goes. Both are
    // dropped with a warning that gives their index, yet the count of three still makes a notice,
    // so the close button works without an action.
    MessagePopup* popup =
        Push<MessagePopup>("Popup/MessagePopup", {42, std::string("Text"), std::string("not an action")});
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Warning, "parameter 0 is not a text"));
    EXPECT_TRUE(engine::testkit::Logged(engine::LogLevel::Warning, "parameter 2 is not an action"));
    EXPECT_EQ(popup->TitleText->text(), "Notice") << "the template's title stays";
    EXPECT_EQ(popup->ContentText->text(), "Text");
    Tap(popup->CloseButton.get());
    LetFadesEnd();
    EXPECT_FALSE(IsOpen(popup));
}

}  // namespace
}  // namespace game
