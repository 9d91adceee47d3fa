#include "CalWizardFixture.h"

#include <gtest/gtest.h>

#include "com/objbase.h"
#include "testkit/Dialogs.h"
#include "testkit/Outlook.h"

namespace calwriter {

Redemption::IMAPIUtilsPtr MapiUtils() {
  CLSID clsid{};
  EXPECT_EQ(CLSIDFromProgID(u"Redemption.MapiUtils", &clsid), S_OK);
  Redemption::IMAPIUtils* utils = nullptr;
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Redemption::IMAPIUtils),
                             reinterpret_cast<void**>(&utils)),
            S_OK);
  return Redemption::IMAPIUtilsPtr(utils, false);
}

void CalWizardTest::SetUp() {
  CalWriterTest::SetUp();
  m_app = testkit::CreateOutlookApplication();
}

void CalWizardTest::TearDown() {
  testkit::ClearDialogScripts();
  testkit::ClearShownDialogs();
  m_explorer = nullptr;
  testkit::ResetExplorers();
  m_app = nullptr;
  CalWriterTest::TearDown();
}

Outlook::MAPIFolderPtr CalWizardTest::CalendarFolder() const {
  return m_app->GetSession()->GetDefaultFolder(Outlook::olFolderCalendar);
}

void CalWizardTest::ShowCalendar() { m_explorer = testkit::OpenExplorer(CalendarFolder()); }

void CalWizardTest::EmptyCalendar() {
  LoadCalendar("");
  ShowCalendar();
}

}  // namespace calwriter
