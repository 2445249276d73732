// The settings dialog over a running main window: a session with a local
// source and a Zune library target (copy mode) holding a file whose name the
// queued file already has, so the same-name policy shows in its entry.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/registry.h"
#include "tests/support/gui/qt_test_app.h"
#include "tests/support/registry_values.h"
#include "tests/support/scratch.h"
#include "transfer/app/window_actions.h"
#include "transfer/documents/app_context.h"
#include "transfer/engine/device_model.h"
#include "transfer/settings/common_setting.h"
#include "transfer/settings/language_table.h"
#include "transfer/settings/setting_pages.h"
#include "transfer/settings/tree_config_widget.h"
#include "transfer/shell/application_info.h"
#include "transfer/shell/control_styles.h"
#include "transfer/shell/kov_main_widget.h"
#include "transfer/shell/message_box.h"
#include "transfer/shell/ui_metrics.h"
#include "transfer/workbench/context_link.h"
#include "transfer/workbench/device_pages.h"
#include "transfer/workbench/kov_move_it_dlg.h"

namespace {

using testsupport::GetDword;
using testsupport::ScopedEnv;
using testsupport::SetDword;
using testsupport::SetRegistryValue;
using testsupport::WriteFile;

// Keys the dialog saves to; GetDword returns -1 for a value that is absent.
const char* const kGeneral = "Software\\Ferrona\\V1\\General";
const char* const kUsb = "Software\\Ferrona\\V1\\Usb";
const char* const kItunes = "Software\\Ferrona\\V1\\ITunes";
const char* const kZune = "Software\\Ferrona\\V1\\Zune";

// Each test builds a fresh AppContext against a scratch registry and config folder, opens the main
// window with Start, and drives the settings dialog through the modal hook.
class SettingsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::QtTestApp();
    AppContext::destroyInstance();
    shell::SetApplicationInfo(std::make_unique<OrvexApplicationInfo>());
    // Message boxes are recorded and answered Ok at once, so none blocks a test, and messages_
    // shows what would have appeared.
    shell::SetMessageHook([this](const shell::MessageRequest& request) {
      messages_.push_back(request.text);
      return QMessageBox::Ok;
    });
    // The program's start-up state: English.
    AppContext::instance().settings().setLanguage(1033);
    // Installs the translation of the stored language, so every test begins with English texts.
    loadTranslation();
  }

  void TearDown() override {
    shell::SetModalHook(nullptr);
    shell::SetMessageHook(nullptr);
    // Deletes the main window's frame before the context it uses is released and destroyed.
    if (dialog_ != nullptr) delete dialog_->Frame();
    workbench::ReleaseContext();
    AppContext::destroyInstance();
    // A fresh context is made only to put the language back to 1033 and install that translation,
    // then destroyed, so a language one test chose does not carry over into the next.
    AppContext::instance().settings().setLanguage(1033);
    loadTranslation();
    AppContext::destroyInstance();
    shell::SetApplicationInfo(nullptr);
  }

  // With zune: the Zune software's folder exists and holds "clip.wmv"; the
  // session queues a file of that name for the Zune target (copy mode).
  void Start(bool zune) {
    // Written before the context is built, so the store loads copy mode; later checks leave the
    // Zune key out because this test setup wrote it.
    SetDword(kZune, "Mode", 2);
    if (zune) {
      std::filesystem::create_directories(zuneFolder_);
      WriteFile(zuneFolder_ + "/clip.wmv", "on the target");
      // A multi-string value ends with two zeros: one closing the folder, one closing the list.
      SetRegistryValue(platform::kHkeyCurrentUser, "Software\\Microsoft\\Zune\\Groveler", "MonitoredVideoFolders",
                       platform::kRegMultiSz, zuneFolder_ + std::string(2, '\0'));
      // A Zune profile in copy mode taking .WMV files, read from the profile folder.
      WriteFile(profiles_ + "zune.ferrona",
                "<profile device_name=\"Zune\" firmware=\"\">\n<writetype type=\"COPYWITHFILECONTENT\"/>\n"
                "<extension list=\".WMV|\"/>\n</profile>\n");
      WriteFile(videos_ + "clip.wmv", "new clip");
      // The task queues videos_/clip.wmv for the zune target, the same name as the file already in
      // the library, so there is a same-name clash.
      WriteFile(scratch_ / "task.xml",
                "<format source_device=\"local\" target_device=\"zune|\" language=\"1033\" version=\"001\">\n"
                "<common>\n<item path_type=\"1|" +
                    videos_ + "clip.wmv|WMV|zune|_orvex_\"/>\n</common>\n</format>\n");
    }
    // Drops the context made in SetUp, so the new one reads the registry values written above.
    AppContext::destroyInstance();
    AppContext& context = AppContext::instance();
    std::filesystem::create_directories(scratch_ / "config/Ferrona");
    context.setStateFilePath(scratch_ / "config/Ferrona/init0.ferrona");
    context.setProfileFolder(profiles_);
    // The task is imported before the state is built from the state file.
    if (zune) { ASSERT_TRUE(context.importTaskFile(scratch_ / "task.xml")); }
    ASSERT_TRUE(context.buildFromStateFile());
    dialog_ = new CkovMoveItDlg();
    dialog_->Initialise();
    settingsui::AttachToMainDialog(dialog_);
    // The Zune page becomes ready asynchronously; wait up to ten seconds before any test looks at
    // the queued entry.
    if (zune) { QTRY_VERIFY_WITH_TIMEOUT(dialog_->findChild<CZuneDlg*>()->IsReady(), 10000); }
  }

  // Shows the page of slot and clicks its radio button name.
  QRadioButton* ClickRadio(CCommonSetting* settings, int slot, const char* name) {
    settings->Tree()->selectPage(slot);
    QCoreApplication::processEvents();  // lets the shown page lay itself out
    auto* radio = Child<QRadioButton>(settings->Page(slot), name);
    // On the indicator: a radio button spans the page, its text does not.
    if (radio != nullptr) QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
    return radio;
  }

  SettingsStore& Store() { return AppContext::instance().settings(); }
  // The queued clip is the source device's first entry; its skip flag and target name show the
  // policy that was applied.
  const FileEntry& ClipEntry() { return workbench::Model()->sourceDevice()->entries().front(); }

  template <typename T>
  T* Child(QWidget* parent, const char* name) {
    // A missing child fails the test with its name, and null is still returned.
    T* found = parent->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Opens the settings dialog with the window's Setting button and runs fn
  // on it while it is modal.
  void WithSettings(const std::function<void(CCommonSetting*)>& fn) {
    bool shown = false;
    // The hook replaces running the dialog: fn acts on it, and whatever result fn left (Ok, Cancel
    // or none) is what the window receives.
    shell::SetModalHook([&](QDialog* dialog) {
      auto* settings = qobject_cast<CCommonSetting*>(dialog);
      EXPECT_NE(settings, nullptr);
      if (settings != nullptr) fn(settings);
      shown = true;
      return dialog->result();
    });
    // The window's Setting button creates the dialog, which reaches the hook.
    dialog_->on_m_pButSetting_clicked();
    // Fails if the button never brought up a dialog.
    EXPECT_TRUE(shown);
    shell::SetModalHook(nullptr);
  }

  void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    // Clicks the centre of the item in the viewport, as a user would, so the tree's own click
    // handling runs.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
  }

  testsupport::ScratchDir scratch_;
  // The registry hive lives under registry and the state file under config, both inside the
  // scratch folder.
  ScopedEnv registry_{"FERRONA_REGISTRY_DIR", scratch_ / "registry"};
  ScopedEnv config_{"XDG_CONFIG_HOME", scratch_ / "config"};
  std::string profiles_ = scratch_ / "profiles/";
  std::string videos_ = scratch_ / "videos/";
  std::string zuneFolder_ = scratch_ / "zune library";
  // Created by Start; TearDown deletes its frame.
  CkovMoveItDlg* dialog_ = nullptr;
  std::vector<QString> messages_;
};

// The tree holds Common and a Device group of three; clicking the group shows the first device
// page, and a failed selectPage changes nothing.
TEST_F(SettingsDialogTest, PageTreeInOrderAndTheGroupShowsTheItunesPage) {
  Start(false);
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    QTreeConfigWidget* tree = settings->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Common");
    QTreeWidgetItem* device = tree->topLevelItem(1);
    EXPECT_EQ(device->text(0), "Device");
    ASSERT_EQ(device->childCount(), 3);
    EXPECT_EQ(device->child(0)->text(0), "iPod");
    EXPECT_EQ(device->child(1)->text(0), "PSP");
    EXPECT_EQ(device->child(2)->text(0), "Zune");
    EXPECT_TRUE(device->isExpanded());

    // Slots 0, 3, 5, 6 hold the pages; 1, 2, 4 stay empty.
    EXPECT_NE(qobject_cast<CGeneralSettingDlg*>(settings->Page(0)), nullptr);
    EXPECT_NE(qobject_cast<CSettingItunesDlg*>(settings->Page(3)), nullptr);
    EXPECT_NE(qobject_cast<CSettingUsbDlg*>(settings->Page(5)), nullptr);
    EXPECT_NE(qobject_cast<CSettingZuneDlg*>(settings->Page(6)), nullptr);
    // Slots 7 and -1 are out of range and also give null.
    for (int slot : {1, 2, 4, 7, -1}) EXPECT_EQ(settings->Page(slot), nullptr) << slot;
    EXPECT_EQ(settings->Page(0)->ResourceId(), 168);
    EXPECT_EQ(settings->Page(3)->ResourceId(), 177);
    EXPECT_EQ(settings->Page(5)->ResourceId(), 176);
    EXPECT_EQ(settings->Page(6)->ResourceId(), 178);

    auto* caption = Child<QLabel>(settings, "m_pLabelPageTitle");
    auto shows = [&](int slot, const char* title) {
      for (int other : {0, 3, 5, 6}) EXPECT_EQ(settings->Page(other)->isVisible(), other == slot) << title;
      EXPECT_EQ(caption->text(), title);
      EXPECT_EQ(tree->currentPage(), settings->Page(slot));
    };
    shows(0, "Common");
    struct Click {
      QTreeWidgetItem* item;
      int slot;
      const char* title;
    };
    // Clicking the Device group always lands on slot 3, the page of its first child, whichever
    // child was shown before.
    const Click clicks[] = {
        {device, 3, "iPod"},
        {device->child(2), 6, "Zune"},
        {device, 3, "iPod"},
        {device->child(1), 5, "PSP"},
        {device, 3, "iPod"},
        {device->child(0), 3, "iPod"},
        {tree->topLevelItem(0), 0, "Common"},
    };
    for (const Click& click : clicks) {
      ClickItem(tree, click.item);
      shows(click.slot, click.title);
      // The current item is the item of the slot now shown, which is not always the one clicked.
      EXPECT_EQ(tree->currentItem(), tree->itemOf(click.slot));
    }
    // Slot 4 has no page, so selectPage fails and Common stays shown.
    EXPECT_FALSE(tree->selectPage(4));
    shows(0, "Common");
    EXPECT_EQ(settings->windowTitle(), "kovMoveIt");
  });
}

// Each radio updates the store at once, the registry stays untouched until OK, and Cancel raises
// no message.
TEST_F(SettingsDialogTest, EachRadioChangesTheStoreAtOnceAndNotTheRegistry) {
  Start(true);
  struct RadioCase {
    int slot;
    const char* radio;
    std::function<int()> value;
    int expected;
  };
  // Stored numbers: rename 1, overwrite 2, skip 3; on the ITunes page keep 1 and close 2; on the
  // USB page keep 1 and remove 2; on the Zune page add-folder 1 and copy 2.
  const RadioCase cases[] = {
      {0, "m_pRadioOverwrite", [&] { return Store().sameNamePolicy(); }, 2},
      {0, "m_pRadioSkip", [&] { return Store().sameNamePolicy(); }, 3},
      {0, "m_pRadioRename", [&] { return Store().sameNamePolicy(); }, 1},
      {3, "m_pRadioClose", [&] { return Store().itunesMode(); }, 2},
      {3, "m_pRadioKeep", [&] { return Store().itunesMode(); }, 1},
      {5, "m_pRadioKeep", [&] { return Store().usbMode(); }, 1},
      {5, "m_pRadioRemove", [&] { return Store().usbMode(); }, 2},
      {6, "m_pRadioAddFolder", [&] { return Store().zuneMode(); }, 1},
      {6, "m_pRadioCopy", [&] { return Store().zuneMode(); }, 2},
  };
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    for (const RadioCase& c : cases) {
      SCOPED_TRACE(c.radio);
      QRadioButton* radio = ClickRadio(settings, c.slot, c.radio);
      ASSERT_NE(radio, nullptr);
      EXPECT_TRUE(radio->isChecked());
      EXPECT_EQ(c.value(), c.expected);
    }
    // Nothing reached the registry before OK.
    EXPECT_EQ(GetDword(kGeneral, "Over"), -1);
    EXPECT_EQ(GetDword(kUsb, "Mode"), -1);
    // The Zune key is not checked here because Start wrote Mode=2 itself.
    EXPECT_EQ(GetDword(kItunes, "Mode"), -1);
    settings->findChild<QPushButton*>("m_pButtonCancel")->click();
  });
  // Cancel with changed values brings up no message box.
  EXPECT_TRUE(messages_.empty());
}

// A same-name policy change is applied to the queued clip at once, and a Zune radio click applies
// again whatever the store holds.
TEST_F(SettingsDialogTest, SameNameRadiosAndZuneRadiosReapplyThePolicyToQueuedFiles) {
  Start(true);
  const std::string onTarget = zuneFolder_ + "/clip.wmv";
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    ClickRadio(settings, 0, "m_pRadioSkip");
    // Skip marks the clip as skipped and keeps the existing file's name as its target.
    EXPECT_TRUE(ClipEntry().skip);
    EXPECT_EQ(ClipEntry().targetName, onTarget);
    ClickRadio(settings, 0, "m_pRadioOverwrite");
    EXPECT_FALSE(ClipEntry().skip);
    EXPECT_EQ(ClipEntry().targetName, onTarget);
    ClickRadio(settings, 0, "m_pRadioRename");
    EXPECT_FALSE(ClipEntry().skip);
    // Rename picks a new name in the same folder that starts with "clip".
    EXPECT_NE(ClipEntry().targetName, onTarget);
    EXPECT_EQ(ClipEntry().targetName.rfind(zuneFolder_ + "/clip", 0), 0u) << ClipEntry().targetName;

    // The policy changed behind the page's back; a Zune radio re-applies it.
    Store().setSameNamePolicy(SettingsStore::kSkip);
    // Setting the store directly leaves the entry as it was until a page reapplies the policy.
    EXPECT_FALSE(ClipEntry().skip);
    ClickRadio(settings, 6, "m_pRadioCopy");
    EXPECT_TRUE(ClipEntry().skip);
    settings->findChild<QPushButton*>("m_pButtonOk")->click();
  });
}

// Choosing a row retranslates the main window and every part of the open dialog before OK; OK then
// stores the last choice.
TEST_F(SettingsDialogTest, ChoosingALanguageSwitchesTheWindowAndTheDialogAtOnce) {
  Start(false);
  auto* transfer = Child<QPushButton>(dialog_, "m_pButtonOk");
  auto* sourceTabs = Child<QTabWidget>(dialog_, "m_pTabSrcList");
  ASSERT_EQ(transfer->text(), "Transfer");
  struct LanguageCase {
    int row;
    int id;
    const char* transfer;
    const char* source;
    const char* cancel;
    const char* common;
    const char* language;
  };
  // Pairs of row and stored id from the language table, with the texts expected from each
  // translation.
  const LanguageCase cases[] = {
      {9, 1031, "Übertragen", "Quelle", "Abbrechen", "Allgemein", "Sprache"},
      {12, 1041, "転送", "転送元", "キャンセル", "全般", "言語"},
      {10, 1050, "Prenesi", "Izvor", "Odustani", "Općenito", "Jezik"},
      {6, 1033, "Transfer", "Source", "Cancel", "Common", "Language"},
  };
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    // Row 6 is 1033, the language SetUp installed.
    EXPECT_EQ(combo->currentIndex(), 6);
    for (const LanguageCase& c : cases) {
      SCOPED_TRACE(c.id);
      combo->setCurrentIndex(c.row);
      // setCurrentIndex alone does not emit activated, so the test emits it the way a user's pick
      // would.
      emit combo->activated(c.row);
      // The store changes at once, before OK.
      EXPECT_EQ(Store().language(), c.id);
      // The main window...
      EXPECT_EQ(transfer->text(), QString::fromUtf8(c.transfer));
      EXPECT_EQ(sourceTabs->tabText(0), QString::fromUtf8(c.source));
      // ...and this dialog: form, tree, caption and pages.
      EXPECT_EQ(Child<QPushButton>(settings, "m_pButtonCancel")->text(), QString::fromUtf8(c.cancel));
      EXPECT_EQ(settings->Tree()->topLevelItem(0)->text(0), QString::fromUtf8(c.common));
      EXPECT_EQ(Child<QLabel>(settings, "m_pLabelPageTitle")->text(), QString::fromUtf8(c.common));
      EXPECT_EQ(Child<QLabel>(settings, "m_pLabelLanguage")->text(), QString::fromUtf8(c.language));
    }
    // Ends on row 9, so OK saves 1031 and the window stays in that language.
    combo->setCurrentIndex(9);
    emit combo->activated(9);
    Child<QPushButton>(settings, "m_pButtonOk")->click();
  });
  EXPECT_EQ(GetDword(kGeneral, "Language"), 1031);
  EXPECT_EQ(transfer->text(), QString::fromUtf8("Übertragen"));
}

// A stored 1050 maps back to row 10 when the dialog is built again, with its translation in place.
TEST_F(SettingsDialogTest, CroatianIsFoundAgainWhenTheDialogReopens) {
  Start(false);
  WithSettings([&](CCommonSetting* settings) {
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    combo->setCurrentIndex(10);
    emit combo->activated(10);
    Child<QPushButton>(settings, "m_pButtonOk")->click();
  });
  EXPECT_EQ(GetDword(kGeneral, "Language"), 1050);
  WithSettings([&](CCommonSetting* settings) {
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    EXPECT_EQ(combo->currentIndex(), 10);
    EXPECT_EQ(combo->currentText(), "Hrvatski(Croatian)");
    EXPECT_EQ(Child<QPushButton>(settings, "m_pButtonCancel")->text(), "Odustani");
    Child<QPushButton>(settings, "m_pButtonCancel")->click();
  });
  // Cancel reloads from the registry, which already holds 1050.
  EXPECT_EQ(Store().language(), 1050);
}

TEST_F(SettingsDialogTest, OkSavesEveryValue) {
  Start(false);
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    ClickRadio(settings, 0, "m_pRadioSkip");
    ClickRadio(settings, 3, "m_pRadioClose");
    ClickRadio(settings, 5, "m_pRadioKeep");
    ClickRadio(settings, 6, "m_pRadioAddFolder");
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    // Row 15 is stored as 2070.
    combo->setCurrentIndex(15);
    emit combo->activated(15);
    Child<QPushButton>(settings, "m_pButtonOk")->click();
    EXPECT_EQ(settings->result(), QDialog::Accepted);
  });
  EXPECT_EQ(GetDword(kGeneral, "Language"), 2070);
  EXPECT_EQ(GetDword(kGeneral, "Over"), 3);
  EXPECT_EQ(GetDword(kItunes, "Mode"), 2);
  EXPECT_EQ(GetDword(kUsb, "Mode"), 1);
  EXPECT_EQ(GetDword(kZune, "Mode"), 1);
}

// Cancel discards page and language changes: the store reloads from the registry, values never
// saved return to their defaults, and the window goes back to the saved language.
TEST_F(SettingsDialogTest, CancelRestoresTheRegistryValuesAndTheirLanguage) {
  SetDword(kGeneral, "Over", 3);
  SetDword(kGeneral, "Language", 1031);
  Start(false);
  // Loads the stored 1031 and installs its translation, since SetUp left English in place.
  Store().load();
  loadTranslation();
  auto* transfer = Child<QPushButton>(dialog_, "m_pButtonOk");
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    ClickRadio(settings, 0, "m_pRadioOverwrite");
    ClickRadio(settings, 3, "m_pRadioClose");
    ClickRadio(settings, 5, "m_pRadioKeep");
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    // Row 9 matches the stored 1031.
    EXPECT_EQ(combo->currentIndex(), 9);
    combo->setCurrentIndex(12);
    emit combo->activated(12);
    // The window switches language before the dialog closes.
    EXPECT_EQ(transfer->text(), QString::fromUtf8("転送"));
    Child<QPushButton>(settings, "m_pButtonCancel")->click();
    EXPECT_EQ(settings->result(), QDialog::Rejected);
  });
  EXPECT_EQ(Store().sameNamePolicy(), 3);  // from the registry
  EXPECT_EQ(Store().language(), 1031);     // from the registry
  EXPECT_EQ(Store().itunesMode(), 1);      // not in the registry: the default
  EXPECT_EQ(Store().usbMode(), 2);
  EXPECT_EQ(transfer->text(), QString::fromUtf8("Übertragen"));
  EXPECT_EQ(GetDword(kGeneral, "Over"), 3);
  EXPECT_EQ(GetDword(kItunes, "Mode"), -1);
}

// Default stores and shows every default without closing the dialog, so a later Cancel keeps them.
TEST_F(SettingsDialogTest, DefaultResetsSavesAndShowsTheDefaults) {
  SetDword(kGeneral, "Over", 2);
  SetDword(kItunes, "Mode", 2);
  SetDword(kUsb, "Mode", 1);
  Start(false);  // no Zune software
  // Copy mode in the store, so Default has a value to move back to add-folder.
  Store().setZuneMode(2);
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    // The stored Over=2 shows as overwrite.
    EXPECT_TRUE(Child<QRadioButton>(settings->Page(0), "m_pRadioOverwrite")->isChecked());
    auto* folder = Child<QLineEdit>(settings->Page(6), "m_pEditFolder");
    // A stale text that Default must replace.
    folder->setText("stale");
    Child<QPushButton>(settings, "m_pButtonDefault")->click();
    EXPECT_TRUE(settings->isVisible());  // Default does not close the dialog
    // Without the Zune software's key, the folder field shows the built-in text and is read-only.
    EXPECT_EQ(folder->text(), "Please Download and Install Zune Software.");
    EXPECT_TRUE(folder->isReadOnly());
    EXPECT_TRUE(Child<QRadioButton>(settings->Page(0), "m_pRadioRename")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(settings->Page(3), "m_pRadioKeep")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(settings->Page(5), "m_pRadioRemove")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(settings->Page(6), "m_pRadioAddFolder")->isChecked());
    EXPECT_EQ(Child<QComboBox>(settings, "m_pComboLanguage")->currentIndex(), 6);
    Child<QPushButton>(settings, "m_pButtonCancel")->click();
  });
  EXPECT_EQ(GetDword(kGeneral, "Language"), 1033);
  EXPECT_EQ(GetDword(kGeneral, "Over"), 1);
  EXPECT_EQ(GetDword(kItunes, "Mode"), 1);
  EXPECT_EQ(GetDword(kUsb, "Mode"), 2);
  EXPECT_EQ(GetDword(kZune, "Mode"), 1);
  EXPECT_EQ(Store().sameNamePolicy(), 1);  // Cancel after Default reloads the saved defaults
}

// Receives the addresses the program hands to the desktop's browser.
// A stand-in for xdg-open in a folder of its own: it writes the link it was
// given to "opened" beside itself and ends with status.
std::string FakeOpener(const testsupport::ScratchDir& scratch, int status) {
  const std::string folder = scratch / "bin";
  const std::string opener = folder + "/xdg-open";
  // The script prints its first argument with no newline, so the file holds exactly the link.
  WriteFile(opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + folder + "/opened'\nexit " + std::to_string(status) + "\n");
  // owner_all includes execute permission, so a PATH lookup can run the script.
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  return folder;
}

// The help menu items follow the saved language; the first opens brand link 1 through xdg-open,
// and the second runs the About dialog through the modal hook.
TEST_F(SettingsDialogTest, HelpMenuSpeaksTheChosenLanguageAndOpensTutorialAndAbout) {
  Start(false);
  // The brand is switched after Start, so the menu and the link come from this brand.
  shell::SetApplicationInfo(std::make_unique<TamselApplicationInfo>());
  WithSettings([&](CCommonSetting* settings) {
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    combo->setCurrentIndex(9);
    emit combo->activated(9);
    Child<QPushButton>(settings, "m_pButtonOk")->click();
  });
  const std::string bin = FakeOpener(scratch_, 0);
  // PATH holds only the script's folder, so no other program answers.
  ScopedEnv path("PATH", bin);
  QStringList texts;
  QStringList modal;
  shell::SetModalHook([&](QDialog* dialog) {
    modal << dialog->metaObject()->className();
    // Records which dialog would run and returns 0 instead of showing it.
    return 0;
  });
  for (int action = 0; action < 2; ++action) {
    // Queued before the click, so it runs while the popup is up: it reads the item texts, closes
    // the menu and triggers item 0 (tutorial) or item 1 (about).
    QTimer::singleShot(0, [&, action] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      texts.clear();
      for (QAction* item : menu->actions()) texts << item->text();
      menu->close();
      menu->actions().at(action)->trigger();
    });
    dialog_->Frame()->findChild<QPushButton*>("m_pButHelp")->click();
    EXPECT_EQ(texts, QStringList({QString::fromUtf8("Anleitung"), QString::fromUtf8("Über...")}));
  }
  // The opener runs as a separate process, so the file is polled for up to ten seconds.
  QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(testsupport::ReadFile(bin + "/opened")),
                            QString::fromStdString(TamselApplicationInfo().link(1)), 10000);
  EXPECT_EQ(modal, QStringList({"CAboutDlg"}));
}

// Help > Tutorial without a browser (xdg-open fails, or there is none): a
// message box gives the link.
TEST_F(SettingsDialogTest, TutorialWithoutABrowserShowsTheLink) {
  Start(false);
  const std::string link = OrvexApplicationInfo().link(1);
  struct Case {
    const char* what;
    bool opener;
  } cases[] = {{"xdg-open finds no browser", true}, {"no xdg-open", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages_.clear();
    testsupport::ScratchDir bin;
    ScopedEnv path("PATH", c.opener ? FakeOpener(bin, 3) : bin.path());
    // The tutorial is requested by signal, without going through the menu.
    emit dialog_->tutorialRequested();
    QTRY_VERIFY_WITH_TIMEOUT(!messages_.empty(), 10000);
    EXPECT_TRUE(messages_.front().contains(QString::fromStdString(link))) << messages_.front().toStdString();
    // The failing opener was still called with the link.
    if (c.opener) { EXPECT_EQ(testsupport::ReadFile(bin / "bin/opened"), link); }
  }
}

// A language switch lays the dialog out again where it was.
TEST_F(SettingsDialogTest, TheDialogKeepsItsPlaceWhenTheLanguageChanges) {
  Start(false);
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    settings->move(120, 90);
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    for (int row : {7, 12, 0, 6}) {  // Finnish, Japanese, Arabic, English
      combo->setCurrentIndex(row);
      emit combo->activated(row);
      // The dialog stays where it was moved after each relayout.
      EXPECT_EQ(settings->pos(), QPoint(120, 90)) << row;
    }
  });
}

// The application style sheet gives the settings dialog its background.
TEST_F(SettingsDialogTest, TheStyleSheetReachesTheDialog) {
  Start(false);
  ASSERT_TRUE(shell::LoadApplicationStyleSheet());
  CCommonSetting settings(dialog_);
  settings.show();
  // A pixel just inside the corner is painted in the background colour the style sheet sets.
  EXPECT_EQ(settings.grab().toImage().pixelColor(2, 2), QColor("#eff0f1"));
}

// For every language row and every page, group boxes and visible buttons must lie inside the
// dialog and be large enough for their texts.
TEST_F(SettingsDialogTest, EveryLanguageFitsItsTexts) {
  Start(false);
  WithSettings([&](CCommonSetting* settings) {
    settings->show();
    auto* combo = Child<QComboBox>(settings, "m_pComboLanguage");
    int widest = 0;
    for (int row = 0; row < settingsui::kLanguageCount; ++row) {
      combo->setCurrentIndex(row);
      emit combo->activated(row);
      for (int slot : {0, 3, 5, 6}) {
        settings->Tree()->selectPage(slot);
        // Lays out the page just selected before any size is measured.
        QCoreApplication::processEvents();
        for (QGroupBox* group : settings->Page(slot)->findChildren<QGroupBox*>()) {
          SCOPED_TRACE(settingsui::LanguageName(row).toStdString() + ": " + group->title().toStdString());
          const QRect shown = QRect(group->mapTo(settings, QPoint(0, 0)), group->size());
          EXPECT_TRUE(settings->rect().contains(shown)) << shown.right() << " > " << settings->width();
          // Each group must be at least 16 pixels wider than its title text.
          EXPECT_GE(group->width(), group->fontMetrics().horizontalAdvance(group->title()) + 16);
        }
        for (QAbstractButton* button : settings->findChildren<QAbstractButton*>()) {
          if (!button->isVisible()) continue;
          // Buttons must get their minimum width, and at that width the height their wrapped text
          // needs.
          EXPECT_GE(button->width(), button->minimumSizeHint().width()) << button->text().toStdString();
          EXPECT_GE(button->height(), button->heightForWidth(button->width())) << button->text().toStdString();
          const QRect shown = QRect(button->mapTo(settings, QPoint(0, 0)), button->size());
          EXPECT_TRUE(settings->rect().contains(shown)) << button->text().toStdString();
        }
      }
      // Tracks the widest the dialog became across all languages.
      widest = std::max(widest, settings->width());
    }
    // Long options wrap: no language makes the dialog wider than a small
    // screen (960 pixels at the design font; sizes follow the font).
    EXPECT_LE(widest, shell::Scaled(960));
  });
}

// A brand the program does not know keeps the form's wording.
class UnknownBrand : public OrvexApplicationInfo {
 public:
  // 7 matches no brand the program knows.
  int brandNumber() const override { return 7; }
};

// The first Zune option names the brand; an unknown brand is expected to get the same wording as
// Tamsel.
TEST_F(SettingsDialogTest, ZunePageWordsItsFirstOptionByBrand) {
  Start(false);
  struct BrandCase {
    std::function<std::unique_ptr<IApplicationInfo>()> make;
    const char* text;
  };
  const BrandCase cases[] = {
      {[] { return std::make_unique<OrvexApplicationInfo>(); },
       "Don't copy (Add Orvex output folder to ZUNE monitor folder)"},
      {[] { return std::make_unique<TamselApplicationInfo>(); },
       "Don't copy (Add Tamsel output folder to ZUNE monitor folder)"},
      {[] { return std::make_unique<UnknownBrand>(); }, "Don't copy (Add Tamsel output folder to ZUNE monitor folder)"},
  };
  for (const BrandCase& c : cases) {
    SCOPED_TRACE(c.text);
    shell::SetApplicationInfo(c.make());
    // A new dialog for each case, so the wording comes from the brand set just before.
    CCommonSetting settings(dialog_);
    EXPECT_EQ(Child<QRadioButton>(settings.Page(6), "m_pRadioAddFolder")->text(), c.text);
  }
}

TEST(LanguageTable, RowsNameTheirLanguageAndStoredIdsKeepWorking) {
  struct RowCase {
    int id;
    int row;
    const char* file;
    const char* name;
  };
  const RowCase cases[] = {
      {1077, 0, "Ambrill_ARA.qm", "Arabic (Saudi Arabia)"},
      {1046, 1, "Ambrill_BRA.qm", "Portuguese (Brazil)"},
      {1032, 5, "Ambrill_ELL.qm", "Greek"},
      {1033, 6, "Ambrill_ENU.qm", "English (United States)"},
      {1050, 10, "Ambrill_HRV.qm", "Hrvatski(Croatian)"},
      {1043, 13, "Ambrill_NLD.qm", "Dutch(Netherlands)"},
      {1049, 16, "Ambrill_RUS.qm", "Russian"},
      {1028, 3, "Ambrill_CHT.qm", "Chinese Traditional (正體中文)"},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.id);
    // Maps the id to its table row; file is the translation file and name the text shown in the
    // combo.
    ASSERT_EQ(settingsui::LanguageRowOf(c.id), c.row);
    EXPECT_STREQ(settingsui::kLanguages[c.row].file, c.file);
    EXPECT_EQ(settingsui::LanguageName(c.row), QString::fromUtf8(c.name));
  }
  // Every identifier has one row, so each row can be chosen and found again.
  for (int row = 0; row < settingsui::kLanguageCount; ++row)
    EXPECT_EQ(settingsui::LanguageRowOf(settingsui::kLanguages[row].id), row) << row;
  // An unknown id has no row and gives -1.
  EXPECT_EQ(settingsui::LanguageRowOf(9999), -1);
  // Row 20 gives an empty name.
  EXPECT_EQ(settingsui::LanguageName(20), "");
}

// loadTranslation installs the file for the stored id and reports whether it did; after a failure,
// the translation installed last stays active.
TEST(LoadTranslation, InstallsTheFileOfTheStoredLanguage) {
  testsupport::QtTestApp();
  testsupport::ScratchDir scratch;
  ScopedEnv registry("FERRONA_REGISTRY_DIR", scratch / "registry");
  AppContext::destroyInstance();
  SettingsStore& store = AppContext::instance().settings();
  struct Case {
    int id;
    bool loads;
    const char* cancel;  // "Cancel" of the settings dialog afterwards
  };
  const Case cases[] = {
      {1031, true, "Abbrechen"},
      {9999, false, "Abbrechen"},  // unknown: the installed translation stays
      {1050, true, "Odustani"},
      {1033, true, "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    store.setLanguage(c.id);
    EXPECT_EQ(loadTranslation(), c.loads);
    // The dialog's Cancel text, looked up in the CommonSettingClass context, shows which
    // translation is active.
    EXPECT_EQ(QCoreApplication::translate("CommonSettingClass", "Cancel"), QString::fromUtf8(c.cancel));
  }
  // Leaves no context with a changed language behind.
  AppContext::destroyInstance();
}

}  // namespace
