// The update-now mediator over hand-set module states and a view of plain fields.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Commands/DelegatedCommand.h"
#include "Controls/Tables/ModelItems.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "Screens/UpdateScreens/ShowConfirmationCmd.h"
#include "Screens/UpdateScreens/UpdateNowMediator.h"
#include "Screens/UpdateScreens/UpdateNowTexts.h"
#include "UpdateNowFixtures.h"

namespace {

using Model = CKP4UpdateNowScreenModel;

// Joins a plain view, a detached model and a mediator over both: a test arranges the model, calls
// Update and reads the view. A test that replaces model_ builds a mediator of its own, because
// mediator_ was made with the model that is then gone.
class UpdateNowMediatorTest : public ::testing::Test {
 public:
  UpdateNowMediatorTest()
      : model_(MakeDetachedModel()),
        mediator_(view_, *model_,
                  UpdateNowMediator::Commands{
                      [this] {
                        // A command that does nothing is enough: the tests look at whether the
                        // button holds a command, not at what it runs.
                        ++updateCommands_;
                        return CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([] {}));
                      },
                      [this] {
                        ++cancelCommands_;
                        return CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([] {}));
                      }}) {}

  // Offers `count` applications with an update (and one up to date).
  void Offer(int count) {
    Model::ApplicationList list;
    // The ids run from 1 to count, so App0 has the lowest one and is what applications.begin()
    // finds in the cases below.
    for (int i = 0; i < count; ++i)
      list.push_back(MakeApplication(static_cast<unsigned char>(i + 1), "App" + std::to_string(i), L"1.0.0.0",
                                     L"2.0.0.0", 1572864));
    // Id 50 stays clear of the offered ids as long as count is below 50; a shared id would make
    // two entries collide.
    list.push_back(MakeApplication(50, "Current", L"3.0.0.0", L"", 0));
    model_->OnApplicationsReceived(list);
  }
  // The manager's action and return code, the client's and the software manager's.
  void States(int manager, int managerCode, int client = 0, int clientCode = 1, int software = 0,
              int softwareCode = 1) {
    // Writes only actions and return codes. Errors, stop reasons, changedModule and the
    // applications keep their values, so a test can call this again to move a module on without
    // losing the rest. In the cases here a return code of 0 goes with work still running and 1
    // with work done.
    model_->updateSoftwareManagerState.action = manager;
    model_->updateSoftwareManagerState.returnCode = managerCode;
    model_->updateServiceClientState.action = client;
    model_->updateServiceClientState.returnCode = clientCode;
    model_->softwareManagerState.action = software;
    model_->softwareManagerState.returnCode = softwareCode;
  }
  std::wstring Cell(int row, int column) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(view_.table->GetItem(row, column));
    return item ? item->GetText().ToWide() : L"<none>";
  }

  // Declared before the mediator, and so built before it and destroyed after it. The members are
  // public because the case lambdas reach them through a reference to the fixture.
  FakeUpdateNowView view_;
  std::unique_ptr<Model> model_;
  UpdateNowMediator mediator_;
  int updateCommands_ = 0;
  int cancelCommands_ = 0;
};

TEST_F(UpdateNowMediatorTest, StatusTextFollowsTheModuleStates) {
  struct Case {
    const char* name;
    std::function<void(UpdateNowMediatorTest&, Model&)> arrange;
    // std::nullopt expects StatusText to give no text at all, which differs from the empty text
    // that "scheduled done" expects.
    std::optional<std::wstring> status;
  };
  const Case cases[] = {
      {"checking", [](auto& t, Model&) { t.States(1, 0); }, L"Checking for new versions..."},
      {"checking while reading a version",
       [](auto& t, Model& m) {
         // Manager running at action 1, client idle, software manager running at action 2: the
         // application being read is added to the checking text in parentheses.
         t.States(1, 0, 0, 1, 2, 0);
         m.softwareManagerState.readingApplication = "GeoData";
       },
       L"Checking for new versions... (GeoData)"},
      {"no connection",
       [](auto& t, Model& m) {
         t.States(1, 1);
         // Both error lists are filled on purpose: the client's error must win over the software
         // manager's, which alone gives the text of the next case.
         m.updateServiceClientState.errors.push_back(L"soap");
         m.softwareManagerState.errors.push_back(L"also");
       },
       L"No Connection!"},
      {"versions unread",
       [](auto& t, Model& m) {
         t.States(1, 1);
         m.softwareManagerState.errors.push_back(L"x");
       },
       L"Can not read versions"},
      {"up to date", [](auto& t, Model&) { t.States(1, 1); }, L"Software is Up-To-Date"},
      {"one update", [](auto& t, Model&) { t.Offer(1), t.States(1, 1); }, L"1 update is available"},
      {"two updates", [](auto& t, Model&) { t.Offer(2), t.States(1, 1); }, L"2 updates are available."},
      {"scheduled running", [](auto& t, Model&) { t.States(2, 0); }, L"Schedule updating..."},
      {"scheduled done", [](auto& t, Model&) { t.States(2, 1); }, L""},
      {"reset running", [](auto& t, Model&) { t.States(4, 0); }, L"Cleaning up..."},
      {"reset done", [](auto& t, Model&) { t.States(4, 1); }, L""},
      {"scheduled with another mark", [](auto& t, Model&) { t.States(2, 3); }, std::nullopt},
      {"reset with another mark", [](auto& t, Model&) { t.States(4, 2); }, std::nullopt},
      {"battery",
       [](auto& t, Model& m) {
         t.States(3, 1);
         m.updateSoftwareManagerState.stopReason = 6;
       },
       L"Charge Battery or use Power Supply."},
      {"no space with a card",
       [](auto& t, Model& m) {
         t.States(3, 1);
         m.updateSoftwareManagerState.stopReason = 7;
       },
       L"Insufficient free space at device"},
      {"no space without a card",
       [](auto& t, Model& m) {
         t.States(3, 1);
         // The same stop reason as in the case before; only the missing card adds the second line,
         // and this is the one case that sets the hint flag.
         t.view_.card = false;
         m.updateSoftwareManagerState.stopReason = 7;
       },
       L"Insufficient free space at device\nPlease, insert SD card"},
      {"manual done, applying",
       [](auto& t, Model& m) {
         t.States(3, 1);
         m.updateSoftwareManagerState.isInstallerNeeded = true;
       },
       L"Applying updates ..."},
      {"backup",
       [](auto& t, Model& m) {
         t.States(3, 0);
         m.updateSoftwareManagerState.backUpState = 1;
       },
       L"Performing data backup... "},
      {"installing a known application",
       [](auto& t, Model& m) {
         t.Offer(1);
         t.States(3, 0, 0, 1, 1, 0);
         // The application is given by its key in the model's list, and the text shows the name
         // found there: the first key belongs to App0.
         m.softwareManagerState.installingApplication = m.applications.begin()->first;
         m.changedModule = 4;
       },
       L"Installing App0..."},
      {"installing an unknown application",
       [](auto& t, Model& m) {
         t.States(3, 0, 0, 1, 1, 0);
         // A key that is not in the list loses the name but keeps the installing text.
         m.softwareManagerState.installingApplication = L"gone";
         m.changedModule = 4;
       },
       L"Installing..."},
      {"installing without an application",
       [](auto& t, Model& m) {
         t.States(3, 0, 0, 1, 1, 0);
         m.changedModule = 4;
       },
       L"Gathering information ..."},
      {"install failed",
       [](auto& t, Model& m) {
         t.States(3, 0, 0, 1, 1, 1);
         // Return code 1 alone would mean done; the error beside it makes this a failed install.
         m.softwareManagerState.errors.push_back(L"x");
         m.changedModule = 4;
       },
       L"Can not install"},
      {"install result neither 0 nor 1",
       [](auto& t, Model& m) {
         // A return code of 5 is neither running nor done, so no text may be given even though the
         // install module is the current one.
         t.States(3, 0, 0, 1, 1, 5);
         m.changedModule = 4;
       },
       std::nullopt},
      {"download interrupted",
       [](auto& t, Model& m) {
         t.States(3, 0, 2, 1);
         // The error is all that separates this from "download complete", which has the same
         // actions and return codes.
         m.updateServiceClientState.errors.push_back(L"x");
         m.changedModule = 1;
       },
       L"Connection interrupted!"},
      {"download complete",
       [](auto& t, Model& m) {
         t.States(3, 0, 2, 1);
         m.changedModule = 1;
       },
       L"Download complete"},
      {"downloading",
       [](auto& t, Model& m) {
         t.Offer(1);
         t.States(3, 0, 2, 0);
         m.updateServiceClientState.applicationUuid = m.applications.begin()->first;
         m.changedModule = 1;
       },
       L"Downloading App0..."},
      {"downloading unnamed",
       [](auto& t, Model& m) {
         t.States(3, 0, 2, 0);
         // changedModule picks whose progress the text tells: "nothing current" has the same
         // states without it and gets "Gathering information ...".
         m.changedModule = 1;
       },
       L"Downloading..."},
      {"nothing current", [](auto& t, Model&) { t.States(3, 0, 2, 0); }, L"Gathering information ..."},
      {"idle starts a check and keeps the text", [](auto& t, Model&) { t.States(0, 1); }, L"..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh view and model, so nothing arranged for one reaches the next. The
    // local mediator is built on the new model, with empty commands because no button is checked
    // here.
    view_ = FakeUpdateNowView();
    model_ = MakeDetachedModel();
    UpdateNowMediator mediator(view_, *model_, {});
    c.arrange(*this, *model_);
    bool hint = false;
    // Cases are told apart by name: one starting with "idle" goes through a whole Update and must
    // leave the fresh view's "..." in place. Renaming it would send it to the StatusText check
    // instead.
    if (std::string(c.name).rfind("idle", 0) == 0) {
      mediator.Update();
      EXPECT_EQ(view_.status, *c.status);
      continue;
    }
    EXPECT_EQ(mediator.StatusText(hint), c.status);
    // The hint flag is expected for exactly this name, so the case and this string must be renamed
    // together.
    EXPECT_EQ(hint, std::string(c.name) == "no space without a card");
  }
}

TEST_F(UpdateNowMediatorTest, AnsweredStopReasonsAreClearedOnce) {
  States(3, 1);
  model_->updateSoftwareManagerState.stopReason = 6;
  mediator_.Update();
  EXPECT_EQ(view_.status, L"Charge Battery or use Power Supply.");
  // The refresh that shows a stop reason also sets it back to 0. The second refresh then finds
  // action 3 done with no reason and no offers, and falls through to the up-to-date text.
  EXPECT_EQ(model_->updateSoftwareManagerState.stopReason, 0);
  mediator_.Update();
  EXPECT_EQ(view_.status, L"Software is Up-To-Date");
}

TEST_F(UpdateNowMediatorTest, RateUnitsAndTheirBounds) {
  // The values sit on both sides of each bound. 1000 is still in bytes and 1000000 still in
  // kilobytes, and fractions are cut rather than rounded: 2500 gives 2 KB and 999999 gives 999 KB.
  // A rate of 0.5 is above 0, so its parentheses appear around a 0.
  const struct {
    double rate;
    const wchar_t* text;
  } cases[] = {
      {0.0, L"87%"},
      {0.5, L"87% (0 Bytes/sec)"},
      {1000.0, L"87% (1000 Bytes/sec)"},
      {2500.0, L"87% (2 KB/sec)"},
      {999999.0, L"87% (999 KB/sec)"},
      {1000000.0, L"87% (1000 KB/sec)"},
      {1000001.0, L"87% (1 MB/sec)"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpdateNowTexts::ProgressText(87, c.rate), c.text) << c.rate;
}

TEST_F(UpdateNowMediatorTest, TableListsNamedApplicationsInKeyOrderAndCountsTheUnnamed) {
  // Given in the order 3, 1, 2, 4 to show that the rows follow the key: GeoData (1), Program (3),
  // Firmware (4). Number 2 has no name.
  Model::ApplicationList list = {
      MakeApplication(3, "Program", L"0.0.0.0", L"2.5.0.1", 0),
      MakeApplication(1, "GeoData", L"1.0.0.0", L"2.0.0.0", 1572864),
      MakeApplication(2, "", L"1.0.0.0", L"1.1.0.0", 10),
      MakeApplication(4, "Firmware", L"4.0.0.0", L"", 0),
  };
  model_->OnApplicationsReceived(list);
  States(1, 1);
  mediator_.Update();
  // Update leaves 2 here once it has built the rows; setting 1 asks for them to be built again.
  EXPECT_EQ(model_->applicationsState, 2);
  ASSERT_EQ(view_.table->GetNumberOfRows(), 3) << "the unnamed application gets no row";
  EXPECT_EQ(Cell(0, 0), L"GeoData");
  EXPECT_EQ(Cell(0, 1), L"1.0.0.0");
  EXPECT_EQ(Cell(0, 3), L"2.0.0.0");
  // 1572864 / 1048576 is 1.5, shown with two decimals.
  EXPECT_EQ(Cell(0, 4), L"1.50 MB");
  EXPECT_EQ(Cell(1, 0), L"Program");
  EXPECT_EQ(Cell(1, 1), L"N/A");
  EXPECT_EQ(Cell(1, 3), L"2.5.0.1") << "0.0.0.0 is valid: the offer still shows";
  EXPECT_EQ(Cell(1, 4), L"") << "a size of 0 shows nothing";
  EXPECT_EQ(Cell(2, 0), L"Firmware");
  EXPECT_EQ(Cell(2, 3), L"");
  const auto* red = dynamic_cast<const CKP4ModelItemText*>(view_.table->GetItem(0, 3));
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->GetColor(), (StyleColor::FromStyle({200, 5, 5, 255})));
  // The count is not the number of rows, though both are 3: GeoData, Program and the unnamed
  // application have offers, while Firmware has a row but no offer.
  EXPECT_EQ(view_.status, L"3 updates are available.") << "the unnamed one counts";
  EXPECT_TRUE(view_.buttons[IUpdateNowView::kUpdateButton].enabled);
}

// Every cell the table shows is translated in the screen's context, the name column too.
TEST_F(UpdateNowMediatorTest, TheTableCellsAreTranslatedInTheScreensContext) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Update Software Now", Entry("GeoData", "Geodaten") +
                                                                                           Entry("N/A", "k. A."))));
  Localization::GetProviderHolder().SetKind(1);
  // The language is set on the provider that the line above has chosen, so the two must stay in
  // this order. The new language also makes UpdateNowTexts drop answers kept from earlier tests on
  // this thread.
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  model_->OnApplicationsReceived({MakeApplication(1, "GeoData", L"0.0.0.0", L"2.0.0.0", 0)});
  States(1, 1);
  mediator_.Update();
  // The cells are copied out while the provider is still in place; the checks run after its
  // release.
  const std::wstring name = Cell(0, 0);
  const std::wstring current = Cell(0, 1);
  // The next test starts from a provider without a language.
  Localization::GetProviderHolder().Release();
  EXPECT_EQ(name, L"Geodaten");
  EXPECT_EQ(current, L"k. A.");
}

TEST_F(UpdateNowMediatorTest, AnOfferTheRepositoryNoLongerHoldsKeepsItsRow) {
  UpdateNowModelSources sources;
  // Answers every key with a null application, like a repository that has lost the entry.
  sources.storedApplication = [](const std::wstring&) {
    return boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::Application>();
  };
  model_ = std::make_unique<Model>(sources);
  UpdateNowMediator mediator(view_, *model_, {});
  model_->OnApplicationsReceived({MakeApplication(1, "GeoData", L"1.0.0.0", L"2.0.0.0", 2048)});
  // The download's end comes after the list, so the entry already received has to survive a stored
  // application that cannot be found.
  model_->OnSoftwareRepositoryClient_FinishDownloadUpdateEvent();
  // Asks for the table to be built again, so that the row checked below comes from the model as
  // the event left it.
  model_->applicationsState = 1;
  mediator.Update();
  ASSERT_EQ(view_.table->GetNumberOfRows(), 1);
  EXPECT_EQ(Cell(0, 0), L"GeoData");
  EXPECT_EQ(Cell(0, 3), L"2.0.0.0");
}

TEST_F(UpdateNowMediatorTest, ButtonsFollowTheManagerState) {
  struct Case {
    const char* name;
    std::function<void(UpdateNowMediatorTest&, Model&)> arrange;
    // Also decides whether the button must hold a command: an enabled button without one, or a
    // disabled one that kept its own, fails the case.
    bool updateEnabled;
    const wchar_t* caption;
    bool resetEnabled;
    bool thirdEnabled;
    bool waiting;
  };
  const Case cases[] = {
      {"running", [](auto& t, Model&) { t.Offer(1), t.States(1, 0); }, false, L"", false, false, true},
      {"offer", [](auto& t, Model&) { t.Offer(1), t.States(1, 1); }, true, L"Update", true, true, false},
      {"no offer keeps the button", [](auto& t, Model&) { t.States(1, 1); }, false, L"", true, true, false},
      {"no power",
       [](auto& t, Model& m) {
         t.Offer(1), t.States(1, 1);
         // The offer and the states are those of "offer", so the missing power alone turns the
         // update button off; the other two buttons stay enabled.
         m.isExternalPower = false;
       },
       false, L"", true, true, false},
      {"no space",
       [](auto& t, Model& m) {
         t.Offer(1), t.States(1, 1);
         m.isEnoughSpace = false;
       },
       false, L"", true, true, false},
      {"cancel mode",
       [](auto& t, Model& m) {
         t.Offer(1), t.States(3, 0, 2, 0);
         // Work is running, yet the button is enabled: in this state it offers Cancel, while the
         // other buttons are off and the waiting sign shows.
         m.updateSoftwareManagerState.manualUpdateState = 1;
       },
       true, L"Cancel", false, false, true},
      {"applying without errors",
       [](auto& t, Model& m) {
         t.Offer(1), t.States(3, 1);
         // The one case in which the reset button and the third button differ.
         m.updateSoftwareManagerState.isInstallerNeeded = true;
       },
       false, L"", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_ = FakeUpdateNowView();
    model_ = MakeDetachedModel();
    updateCommands_ = cancelCommands_ = 0;
    // Unlike the status test, this one needs real command factories, because the button's command
    // is checked below.
    UpdateNowMediator mediator(view_, *model_,
                               {[this] {
                                  ++updateCommands_;
                                  return CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([] {}));
                                },
                                [this] {
                                  ++cancelCommands_;
                                  return CGUICommandPtr(new Commands::ObsoleteDelegatedCommand([] {}));
                                }});
    c.arrange(*this, *model_);
    mediator.Update();
    const auto& update = view_.buttons[IUpdateNowView::kUpdateButton];
    EXPECT_EQ(update.enabled, c.updateEnabled);
    EXPECT_EQ(update.caption, c.caption);
    EXPECT_EQ(update.command.get() != nullptr, c.updateEnabled);
    // Only the Update caption takes the focus; Cancel is enabled without it.
    EXPECT_EQ(update.focused, std::wstring(c.caption) == L"Update");
    EXPECT_EQ(view_.buttons[IUpdateNowView::kResetButton].enabled, c.resetEnabled);
    EXPECT_EQ(view_.buttons[IUpdateNowView::kThirdButton].enabled, c.thirdEnabled);
    EXPECT_EQ(view_.waiting, c.waiting);
  }
}

TEST_F(UpdateNowMediatorTest, DownloadShowsPercentAndRateAndHidesAfterwards) {
  Offer(1);
  States(3, 0, 2, 0);
  model_->changedModule = 1;
  model_->downloadPercent = 42;
  mediator_.Update();
  EXPECT_TRUE(view_.downloadShown);
  EXPECT_EQ(view_.barValue, 42);
  // With no rate above 0 the text is the bare percent, without parentheses.
  EXPECT_EQ(view_.progress, L"42%");
  EXPECT_FALSE(view_.statusOnTop);
  // Only the client's return code changes, from 0 to 1; changedModule and the 42 percent stay as
  // they were. The bar must still go back to 0 when the download display is hidden.
  States(3, 0, 2, 1);
  mediator_.Update();
  EXPECT_FALSE(view_.downloadShown);
  EXPECT_EQ(view_.barValue, 0);
}

TEST_F(UpdateNowMediatorTest, StopMessageComesBeforeAPendingQuestionAndEachIsAskedOnce) {
  States(3, 0);
  // A stop request and a reason that asks a question are pending together, and three refreshes
  // take them apart: the first shows the message, the second posts the question, the third does
  // nothing more.
  model_->updateSoftwareManagerState.isStopRequested = true;
  model_->updateSoftwareManagerState.stopReason = 2;
  mediator_.Update();
  ASSERT_EQ(view_.messages.size(), 1u);
  EXPECT_EQ(view_.messages[0], L"Please, stop any activity on your device\n(Stop survey)");
  EXPECT_TRUE(view_.posted.empty()) << "the question waits for the next refresh";
  // The reason has to outlast the first refresh, or the question would be lost; it is cleared only
  // once the question is posted.
  EXPECT_EQ(model_->updateSoftwareManagerState.stopReason, 2);
  mediator_.Update();
  ASSERT_EQ(view_.posted.size(), 1u);
  const auto* question = dynamic_cast<ShowConfirmationCmd*>(view_.posted[0].get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->GetQuestion().ToWide(), L"Update procedure is ready to start.\n Are you sure?");
  EXPECT_EQ(model_->updateSoftwareManagerState.stopReason, 0);
  mediator_.Update();
  // Counted again after the third refresh: a request or reason left standing would add a second
  // entry.
  EXPECT_EQ(view_.posted.size(), 1u);
  EXPECT_EQ(view_.messages.size(), 1u);
}

TEST_F(UpdateNowMediatorTest, EveryRequestCodeHasItsQuestion) {
  for (const int code : {2, 4, 5, 201, 202, 301, 302}) EXPECT_NE(UpdateNowMediator::QuestionOf(code), nullptr) << code;
  // 6 and 7 are stop reasons too, but the status text answers them (battery and free space), so
  // they have no question.
  for (const int code : {0, 1, 6, 7, 3}) EXPECT_EQ(UpdateNowMediator::QuestionOf(code), nullptr) << code;
  // Compares the characters; EXPECT_EQ on two wide string pointers would compare their addresses.
  EXPECT_STREQ(UpdateNowMediator::QuestionOf(5), L"Not enough space at SD card to backup data.\nContinue without backup?");
}

}  // namespace
