/*
 * Checks which texts ExternalLinks turns into links and passes on to the system. LinkOpener is
 * replaced by a recorder, so each test compares both the returned result and the exact addresses
 * that went out. Web, phone, mail and page texts each have their own rules for what is accepted
 * and how it is rewritten.
 */
#include "utils/ExternalLinks.h"
#include "platform/device/LinkOpener.h"

#include <QStringList>

#include <gtest/gtest.h>

using app::ExternalLinks;
using platform::LinkOpener;

class ExternalLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The recorder reports success for whatever it receives, so a false result comes from
        // ExternalLinks itself. Addresses are stored fully encoded, which makes non-ASCII letters
        // visible as percent codes.
        LinkOpener::setOpener([this](const QUrl& url) {
            opened.append(url.toString(QUrl::FullyEncoded));
            return true;
        });
    }
    // The recorder captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { LinkOpener::reset(); }

    QStringList opened;
};

TEST_F(ExternalLinksTest, OnlyWebAddressesWithAHostGoOut)
{
    const QList<std::pair<QString, bool>> rows{
        {"https://example.com/page?a=1", true},
        {"http://vk.com/club1", true},
        {"  HTTPS://example.com  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tel:+79120001122", false},
        {"mailto:a@b.ru", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"ftp://example.com/", false},
        {"example.com", false},
        {"http://", false},
        {"", false},
    };
    for (const auto& [address, goesOut] : rows) {
        opened.clear();
        EXPECT_EQ(ExternalLinks::openWeb(address), goesOut) << address.toStdString();
        // The opener must not even be called for a refused address.
        EXPECT_EQ(opened.size(), goesOut ? 1 : 0) << address.toStdString();
    }
}

TEST_F(ExternalLinksTest, TheDiallerGetsOnlyPlusSignsAndDigits)
{
    EXPECT_TRUE(ExternalLinks::dial("+7 (912) 000-11-22"));
    EXPECT_TRUE(ExternalLinks::dial("8 912 000 11 22; ext=5"));
    // Every digit is kept, wherever it stands: the 5 of "ext=5" ends up as the last digit of the
    // second number.
    EXPECT_EQ(opened, (QStringList{"tel:+79120001122", "tel:891200011225"}));

    EXPECT_FALSE(ExternalLinks::dial("call us"));
    // A plus sign alone is not a number; at least one digit is needed.
    EXPECT_FALSE(ExternalLinks::dial("+"));
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(ExternalLinksTest, AMailLinkIsBuiltOnlyForAPlainAddress)
{
    EXPECT_EQ(ExternalLinks::mailLink(" info@pizza-one.ru "), "mailto:info@pizza-one.ru");
    EXPECT_EQ(ExternalLinks::mailLink("first.last+tag@mail.example.com"),
              "mailto:first.last+tag@mail.example.com");
    // A question mark would add mail fields, and a comma or line break further recipients. The
    // other rows break the address itself: a space, no name before the @, no dot in the domain, or
    // no text.
    for (const QString& forged :
         {QStringLiteral("a@b.ru?subject=x&body=y"), QStringLiteral("a@b.ru,victim@c.ru"),
          QStringLiteral("a@b.ru\ncc:victim@c.ru"), QStringLiteral("a b@c.ru"), QStringLiteral("@b.ru"),
          QStringLiteral("a@b"), QStringLiteral("")}) {
        EXPECT_TRUE(ExternalLinks::mailLink(forged).isEmpty()) << forged.toStdString();
        EXPECT_FALSE(ExternalLinks::mail(forged));
    }
    EXPECT_TRUE(ExternalLinks::mail("info@pizza-one.ru"));
    EXPECT_EQ(opened, QStringList{"mailto:info@pizza-one.ru"});
}

TEST_F(ExternalLinksTest, AnInternationalisedMailAddressGoesOutPercentEncoded)
{
    // Letters outside ASCII are encoded as their UTF-8 bytes, so "é" becomes %C3%A9, while the @
    // and the dots stay readable.
    const QList<std::pair<QString, QString>> rows{
        {"почта@пример.рф",
         "mailto:%D0%BF%D0%BE%D1%87%D1%82%D0%B0@%D0%BF%D1%80%D0%B8%D0%BC%D0%B5%D1%80.%D1%80%D1%84"},
        {"info@пицца.рф", "mailto:info@%D0%BF%D0%B8%D1%86%D1%86%D0%B0.%D1%80%D1%84"},
        {"josé@café.example", "mailto:jos%C3%A9@caf%C3%A9.example"},
    };
    for (const auto& [address, link] : rows) {
        EXPECT_EQ(ExternalLinks::mailLink(address), link) << address.toStdString();
        EXPECT_TRUE(ExternalLinks::mail(address)) << address.toStdString();
    }
    EXPECT_EQ(opened.size(), rows.size());
    // The same additions are refused beside non-ASCII letters. The full-width question mark and at
    // sign are characters of their own and do not count as their ASCII forms.
    for (const QString& forged :
         {QStringLiteral("почта@пример.рф?cc=жертва@пример.рф"),
          QStringLiteral("почта@пример.рф,жертва@пример.рф"),
          QStringLiteral("почта@пример.рф\nbcc:жертва@пример.рф"), QStringLiteral("почта@пример.рф？cc=x"),
          QStringLiteral("почта＠пример.рф"), QStringLiteral("почта@рф")}) {
        EXPECT_TRUE(ExternalLinks::mailLink(forged).isEmpty()) << forged.toStdString();
    }
}

TEST_F(ExternalLinksTest, APageTextOpensAsAWebAddressWithASchemeAtItsStart)
{
    const QList<std::pair<QString, QString>> rows{
        {"site.ru", "http://site.ru"},
        {"HTTPS://site.ru", "https://site.ru"},
        {"Http://vk.com/club1", "http://vk.com/club1"},
        {" facebook.com/page ", "http://facebook.com/page"},
    };
    for (const auto& [text, address] : rows) {
        opened.clear();
        EXPECT_TRUE(ExternalLinks::openPage(text)) << text.toStdString();
        EXPECT_EQ(opened, QStringList{address}) << text.toStdString();
    }
    // "http://" elsewhere in the text is no scheme: whatever opens is a web page.
    for (const QString& text : {QStringLiteral("javascript:alert(1)"), QStringLiteral("file:///x?u=http://y"),
                                QStringLiteral("tel:+7900?x=https://y")}) {
        opened.clear();
        ExternalLinks::openPage(text);
        for (const QString& address : opened)
            EXPECT_TRUE(address.startsWith("http://"))
                << text.toStdString() << " opened " << address.toStdString();
        EXPECT_FALSE(ExternalLinks::pageLink(text) == text) << text.toStdString();
    }
}
