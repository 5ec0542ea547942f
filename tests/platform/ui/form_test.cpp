#include "platform/ui/application.h"
#include "platform/ui/layoutbuilder.h"
#include "support/uiinput.h"

#include <gtest/gtest.h>

namespace {

class TSmoke : public ui::Form {
public:
    ui::PushButton* OK1 = nullptr;
    int clicks = 0;

protected:
    void buildLayout(ui::LayoutBuilder& b) override {
        OK1 = b.button("OK1", this, 8, 8, 75, 25)->caption("OK")->onClick([this] { ++clicks; });
    }
};

TEST(FormTest, ClickReachesHandler) {
    TSmoke* form = nullptr;
    ui::Application::instance().createForm(form);
    form->show();
    ui::click(*form, "OK1");
    EXPECT_EQ(form->clicks, 1);
    EXPECT_EQ(form->className(), QString("TSmoke"));
    delete form;
}

} // namespace
