/*
 * Checks which links Browser::open hands to the desktop's browser, what it returns and what it
 * logs. The fixture installs a launcher that records each address or fails on request, so no real
 * browser starts, while a console capture keeps the log lines. The later tests come in through
 * UrlOpener, UrlHandler and the web view, and their links end in the same recorded list. The
 * launcher is set through a static call and points back into the fixture, so each test installs it
 * first and removes it at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/mediator/FeedbackMediator.h"
#include "platform/extensions/NativeWebView.h"
#include "platform/extensions/UrlHandler.h"
#include "platform/extensions/UrlOpener.h"
#include "platform/runtime/Browser.h"
#include "support/TestSupport.h"

namespace {

using runtime::Browser;
using Links = std::vector<std::string>;

/// A browser that keeps the links it was handed and fails on request.
class BrowserTest : public ::testing::Test {
protected:
    // A launcher answers true for an opened link. On false it also fills `error`, and that text
    // ends the log line ABrowserThatFailsIsLogged expects.
    void SetUp() override {
        Browser::setLauncher([this](const std::string& url, std::string& error) {
            if (failing) {
                error = "no browser found";
                return false;
            }
            opened.push_back(url);
            return true;
        });
    }
    // The launcher captured `this`, so it must be gone before the fixture is destroyed.
    void TearDown() override { Browser::setLauncher({}); }

    Links opened;
    bool failing = false;
    testsupport::ConsoleCapture console;
};

TEST_F(BrowserTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* link;
        Browser::Outcome outcome;
        const char* logged;  // the log line's telling part; empty: nothing logged
    };
    const Case cases[] = {
        {"https://host.example/page?a=1", Browser::Outcome::Opened, ""},
        {"http://host.example", Browser::Outcome::Opened, ""},
        {"HTTPS://host.example", Browser::Outcome::Opened, ""},
        {"market://details?id=com.example.game", Browser::Outcome::Refused, "\"market:\" link"},
        {"file:///etc/passwd", Browser::Outcome::Refused, "\"file:\" link"},
        {"javascript:alert(1)", Browser::Outcome::Refused, "\"javascript:\" link"},
        {"https://", Browser::Outcome::Refused, "only http and https"},
        {"httpsx://host.example", Browser::Outcome::Refused, "\"httpsx:\" link"},
        {" https://host.example", Browser::Outcome::Refused, "\"?:\" link"},
        {"", Browser::Outcome::Refused, "\"?:\" link"},
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each case, or the links and lines of earlier cases would
        // count again.
        opened.clear();
        console.lines.clear();
        EXPECT_EQ(Browser::open(c.link), c.outcome) << c.link;
        const bool opens = c.outcome == Browser::Outcome::Opened;
        EXPECT_EQ(opened, opens ? Links{c.link} : Links{}) << c.link;
        if (opens) {
            EXPECT_TRUE(console.lines.empty()) << c.link;
        } else {
            // Fatal on purpose: the next check reads lines[0], which must exist.
            ASSERT_EQ(console.lines.size(), 1u) << c.link;
            EXPECT_NE(console.lines[0].find(c.logged), std::string::npos) << console.lines[0];
        }
    }
}

// A link's query may identify somebody, so the log line may name "market:" but must not contain
// the id behind it.
TEST_F(BrowserTest, ARefusedLinkIsLoggedByItsSchemeOnly) {
    Browser::open("market://details?id=private-id");
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].find("private-id"), std::string::npos) << console.lines[0];
}

// A launcher that returns false gives Failed, which callers can tell from Refused: the link was
// acceptable, but nothing opened.
TEST_F(BrowserTest, ABrowserThatFailsIsLogged) {
    failing = true;
    EXPECT_EQ(Browser::open("https://host.example"), Browser::Outcome::Failed);
    EXPECT_EQ(console.lines, Links{"[Browser] the browser did not open: no browser found"});
}

// An empty function replaces the launcher of SetUp. A good address then yields NoBrowser and a log
// line, not a call through an empty function.
TEST_F(BrowserTest, WithoutALauncherNothingOpens) {
    Browser::setLauncher({});
    EXPECT_EQ(Browser::open("https://host.example"), Browser::Outcome::NoBrowser);
    EXPECT_TRUE(console.contains("no browser in this run"));
}

TEST_F(BrowserTest, TheDesktopLinkStandInsUseTheBrowser) {
    extensions::UrlOpener::instance().open("https://store.example/app");
    extensions::UrlOpener::instance().open("market://details?id=x");
    extensions::UrlHandler::instance().navigateToURL("http://promo.example");
    extensions::UrlHandler::instance().navigateToURL("market://search?q=pub:x");
    EXPECT_EQ(opened, (Links{"https://store.example/app", "http://promo.example"}));
    EXPECT_EQ(console.lines.size(), 2u) << "one line per refused link";
}

// buildPage wraps the form's address in a page with an inline frame, and the view opens that
// frame's address. It does so once per view: after the first load, neither the reload nor a second
// load of the same page adds a link.
TEST_F(BrowserTest, TheDesktopWebViewOpensTheFramedFormOnceInTheBrowser) {
    const std::string form = "https://host.example/mobile/feedback/send.do?action=init&lang=en";
    auto view = extensions::WebViews::instance().create();
    EXPECT_FALSE(extensions::WebViews::instance().isSupported()) << "nothing over the stage";
    view->attachToStage();
    view->loadString(FeedbackMediator::buildPage(form, 625));
    view->reload();
    view->loadString(FeedbackMediator::buildPage(form, 625));
    EXPECT_EQ(opened, Links{form});
    view->dispose();

    // The memory of what was opened belongs to the view, so a new one opens the same address
    // again.
    auto next = extensions::WebViews::instance().create();  // the next visit
    next->loadString(FeedbackMediator::buildPage(form, 625));
    EXPECT_EQ(opened, (Links{form, form}));

    auto disposed = extensions::WebViews::instance().create();
    disposed->dispose();
    disposed->loadString(FeedbackMediator::buildPage(form, 625));
    EXPECT_EQ(opened.size(), 2u) << "a closed page opens nothing";
}

// The address comes back as it stands in the attribute, blank included. The result is empty
// without a frame, for a frame without a source (the src of a later tag must not be taken for it)
// and for a value whose closing quote is missing.
TEST_F(BrowserTest, TheFramedAddressIsTheInlineFramesSource) {
    EXPECT_EQ(extensions::NativeWebView::frameSource(
                  FeedbackMediator::buildPage("http://a/b?c=d e", 100)),
              "http://a/b?c=d e");
    EXPECT_EQ(extensions::NativeWebView::frameSource("<html><body>no frame</body></html>"), "");
    EXPECT_EQ(extensions::NativeWebView::frameSource("<iframe width=\"1\"></iframe><a src=\"x\">"),
              "");
    EXPECT_EQ(extensions::NativeWebView::frameSource("<iframe src=\"http://cut"), "");
}

}  // namespace
