// The profile screen: the card's fallbacks, the tiles, logout, and the feedback and complaint
// dialogs (what the user typed survives a failure).
#include "ProgrammeTest.h"

#include "ProfileScreenState.h"

namespace {

using Rows = QList<QStringList>;

TEST(ProfileRules, NameAvatarAndFlagFallBack) {
    using Record = std::optional<QVariantMap>;
    const std::pair<Record, const char *> names[] = {
        {QVariantMap{{"name", "Amira"}, {"lastname", "Ben Salah"}}, "Amira Ben Salah"},
        {QVariantMap{{"lastname", "Ben Salah"}}, "Ben Salah"},
        {QVariantMap{{"name", "  Amira "}}, "Amira"},
        {QVariantMap{{"name", " "}, {"lastname", ""}}, "User Name"},
        {QVariantMap{}, "User Name"},
        {std::nullopt, "User Name"},
    };
    for (const auto &[record, name] : names)
        EXPECT_EQ(ProfileScreenState::fullNameOf(record), name);

    const std::pair<Record, const char *> avatars[] = {
        {QVariantMap{{"sex", "F"}}, "qrc:/assets/women.png"},
        {QVariantMap{{"sex", "f"}}, "qrc:/assets/men.png"},
        {QVariantMap{{"sex", "Female"}}, "qrc:/assets/men.png"},
        {QVariantMap{{"sex", "M"}}, "qrc:/assets/men.png"},
        {QVariantMap{}, "qrc:/assets/men.png"},
        {std::nullopt, "qrc:/assets/men.png"},
    };
    for (const auto &[record, avatar] : avatars)
        EXPECT_EQ(ProfileScreenState::avatarOf(record), avatar);

    const std::pair<const char *, const char *> flags[] = {
        {"Tunisia", "qrc:/assets/tunisia.png"},
        {"TUNISIA", "qrc:/assets/tunisia.png"},
        {"Italy", "qrc:/assets/italy.png"},
        {"Atlantis", ""},
        {"", ""},
        {"Not specified", ""},
        {"../assets/tunisia", ""},
        {"tunisia.png", ""},
    };
    for (const auto &[country, flag] : flags)
        EXPECT_EQ(ProfileScreenState::flagFor(country), flag) << country;
    for (const char *picture : {"qrc:/assets/women.png", "qrc:/assets/men.png", "qrc:/assets/tunisia.png"})
        EXPECT_TRUE(QFile::exists(QString(picture).mid(3))) << picture;
}

class Profile : public ProgrammeTest {};

TEST_F(Profile, TheCardAndTilesFollowTheRecord) {
    auto state = std::make_unique<ProfileScreenState>();
    // No record at all.
    EXPECT_EQ(state->fullName(), "User Name");
    EXPECT_EQ(state->branch(), "Not specified");
    EXPECT_EQ(state->country(), "Not specified");
    EXPECT_EQ(state->flagSource(), "");
    EXPECT_EQ(state->senderId(), "anonymous");
    EXPECT_EQ(state->accountTiles()->get(1).value("subtitle").toString(), "Not specified");

    signInAs("participant"); // the screen rebuilds when the record changes
    EXPECT_EQ(state->fullName(), "Amira Ben Salah");
    EXPECT_EQ(state->branch(), "IT");
    EXPECT_EQ(state->avatarSource(), "qrc:/assets/women.png");
    EXPECT_EQ(state->flagSource(), "qrc:/assets/tunisia.png");
    EXPECT_EQ(state->senderId(), "7");
    const QVariantMap country = state->accountTiles()->get(1);
    EXPECT_EQ(country.value("title").toString(), "Country");
    EXPECT_EQ(country.value("subtitle").toString(), "Tunisia");
    EXPECT_EQ(country.value("image").toString(), "qrc:/assets/tunisia.png");
    EXPECT_FALSE(country.value("actionable").toBool());

    QStringList titles;
    for (const QVariantMap &tile : state->appTiles()->records())
        titles.append(tile.value("title").toString() + "|" + tile.value("subtitle").toString());
    EXPECT_EQ(titles,
              QStringList({"Terms and Conditions|Privacy Policy", "Send Feedback|Help us improve the app",
                           "Submit Complaint|Report issues or problems"}));

    OverlayRecorder window;
    state->_activateTile("terms");
    ASSERT_EQ(window.pushes.size(), 1);
    EXPECT_EQ(window.pushes[0].screen, ScreenId::TermsAndConditionsPage);
    state->_activateTile("branch"); // no action
    EXPECT_EQ(window.pushes.size(), 1);
    state->_activateTile("feedback");
    EXPECT_TRUE(state->feedbackForm()->isOpen());

    signIn({}); // a record without any keys
    EXPECT_EQ(state->fullName(), "User Name");
    EXPECT_EQ(state->country(), "Not specified");
    EXPECT_EQ(state->avatarSource(), "qrc:/assets/men.png");
    EXPECT_EQ(state->senderId(), "anonymous");

    signIn({{"name", "Solo"}, {"Country", "Atlantis"}}); // no id, branch or flag
    EXPECT_EQ(state->senderId(), "anonymous");
    EXPECT_EQ(state->branch(), "Not specified");
    EXPECT_EQ(state->country(), "Atlantis");
    EXPECT_EQ(state->flagSource(), "");
}

TEST_F(Profile, LogoutAsksThenLeavesOnlyAFreshGate) {
    signInAs("participant");
    prefs().setString("cached_events", "[]");
    prefs().setInt("user_score", 40);
    OverlayRecorder window;
    ProfileScreenState state;
    window.answer = Overlay::Answer::Rejected;
    wait(state.showLogoutConfirmation());
    ASSERT_EQ(window.dialogs.size(), 1);
    EXPECT_EQ(window.dialogs[0].data.value("title").toString(), "Confirm Logout");
    EXPECT_EQ(window.dialogs[0].data.value("text").toString(), "Are you sure you want to logout?");
    EXPECT_EQ(window.dialogs[0].data.value("acceptText").toString(), "Logout");
    EXPECT_TRUE(prefs().contains("loggedInUser"));
    EXPECT_TRUE(window.clearedTo.isEmpty());

    window.answer = Overlay::Answer::Accepted;
    wait(state.showLogoutConfirmation());
    EXPECT_FALSE(prefs().contains("loggedInUser"));
    EXPECT_FALSE(prefs().contains("currentUserData"));
    EXPECT_TRUE(prefs().contains("cached_events"));
    EXPECT_TRUE(prefs().contains("user_score"));
    EXPECT_EQ(window.clearedTo, QList<ScreenId::Id>{ScreenId::AuthWrapper});
    EXPECT_EQ(state.fullName(), "Amira Ben Salah"); // the held record is not cleared here
}

TEST_F(Profile, FeedbackIsKeptAcrossAReopenAndAFailureAndGoneOnceSent) {
    signInAs("participant");
    OverlayRecorder window;
    ProfileScreenState state;
    FeedbackForm *form = state.feedbackForm();
    state._showFeedbackDialog();
    wait(form->submit());
    EXPECT_EQ(window.texts(), QStringList{"Please enter your feedback"});
    EXPECT_TRUE(form->isOpen());

    form->setText("The shuttle was late");
    form->_dismiss(); // "Cancel"
    state._showFeedbackDialog();
    EXPECT_EQ(form->text(), "The shuttle was late");

    // A spreadsheet that fails keeps nothing from being written: the feedback waits on the device.
    emu.failNext(1000, 500, "values.get");
    wait(form->submit());
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(window.texts().last(), "Saved on this device · it will be sent when you are back online");
    EXPECT_EQ(form->text(), ""); // it is the outbox's now
    EXPECT_EQ(state.outbox()->count(), 1);
    EXPECT_EQ(state.outboxItems()->get(0).value("summary").toString(), "Feedback: The shuttle was late");

    emu.clearFaults();
    ASSERT_TRUE(eventually([&] { return state.outbox()->count() == 0; }));
    EXPECT_EQ(window.texts().last(), "Sent: Feedback: The shuttle was late");
    state._showFeedbackDialog();
    form->setText("   "); // blanks are sent as they are
    wait(form->submit());
    EXPECT_EQ(window.texts().last(), "Thank you for your feedback!");
    EXPECT_EQ(window.messages.last().tone, Overlay::Tone::Accent);
    EXPECT_EQ(form->text(), "");
    const Rows rows = rowsOf("feedback");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].value(0), "7");
    EXPECT_EQ(rows[1].value(1), "The shuttle was late");
    EXPECT_EQ(rows[2].value(0), "7");
    EXPECT_EQ(rows[2].value(1), "   ");
}

TEST_F(Profile, FeedbackWithoutAnIdIsAnonymousAndADismissedSubmissionEndsUnseen) {
    signIn({{"name", "Solo"}});
    OverlayRecorder window;
    ProfileScreenState state;
    FeedbackForm *form = state.feedbackForm();
    state._showFeedbackDialog();
    EXPECT_EQ(form->sender(), "anonymous");
    form->setText("Nice");
    emu.setLatency(200);
    QCoro::Task<> submission = form->submit();
    EXPECT_TRUE(form->submitting());
    form->_dismiss(); // a tap outside while it runs
    wait(std::move(submission));
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_EQ(form->text(), "Nice");
    EXPECT_FALSE(form->submitting());
    EXPECT_EQ(rowsOf("feedback").value(1).value(0), "anonymous");
}

TEST_F(Profile, ComplaintsAreTrimmedTypedAndWhatFailedComesBack) {
    signInAs("participant");
    OverlayRecorder window;
    ProfileScreenState state;
    ComplaintForm *form = state.complaintForm();
    state._showComplaintDialog();
    EXPECT_EQ(form->typeIndex(), 0);
    EXPECT_EQ(ComplaintForm::types(), QStringList({"Technical Issue", "App Bug", "Content Issue",
                                                   "User Experience", "Accommodation Issue", "Other"}));
    form->setTitle("   ");
    form->setDescription("Wifi drops");
    wait(form->submit());
    EXPECT_EQ(window.texts(), QStringList{"Please fill in all fields"});
    EXPECT_TRUE(form->isOpen());

    form->setTitle("  Wifi  ");
    form->setTypeIndex(4);
    // It can neither go now nor be kept on the device: what failed comes back once.
    auto &store = dynamic_cast<MemoryPreferencesStore &>(prefs());
    store.failWrites = true;
    emu.failNext(1000, 500, "values.get");
    wait(form->submit());
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(window.texts().last(), "Failed to submit complaint");
    state._showComplaintDialog(); // starts with what failed
    EXPECT_EQ(form->title(), "  Wifi  ");
    EXPECT_EQ(form->description(), "Wifi drops");
    EXPECT_EQ(form->typeIndex(), 4);

    store.failWrites = false;
    emu.clearFaults();
    wait(form->submit());
    EXPECT_EQ(window.texts().last(), "Complaint submitted successfully!");
    const Rows rows = rowsOf("complaints");
    ASSERT_EQ(rows.size(), 2);
    // id, message, title, type, timestamp, status
    EXPECT_EQ(rows[1].mid(1, 3), QStringList({"Wifi drops", "Wifi", "Accommodation Issue"}));
    EXPECT_EQ(rows[1].value(5), "ongoing");
    state._showComplaintDialog(); // fresh again
    EXPECT_EQ(form->title(), "");
    EXPECT_EQ(form->typeIndex(), 0);
    form->setTitle("Noise");
    form->_dismiss(); // "Cancel" loses it
    state._showComplaintDialog();
    EXPECT_EQ(form->title(), "");

    // Sent without touching the drop-down: "Technical Issue".
    form->setTitle("Slides");
    form->setDescription("Missing");
    wait(form->submit());
    EXPECT_EQ(rowsOf("complaints").value(2).value(3), "Technical Issue");
}

} // namespace
