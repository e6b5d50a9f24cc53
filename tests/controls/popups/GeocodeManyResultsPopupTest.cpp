/*
 * Tests the pop-up that lets a guest choose among several addresses found for one query, with a
 * map preview above a list. Results, rows and markers share an index: row 1 belongs to the marker
 * with id "1". Choosing a row moves the map and swaps the marker's picture, but nothing is
 * reported until a button is pressed: button 1 applies the selected result, button 0 reports
 * "custom". The fixture collects the pop-up's events in reports, where closing shows as DESTROY.
 * The preview's zoom is checked separately through static functions.
 */
#include "controls/popups/GeocodeManyResultsPopup.h"

#include "../ShellScreenKit.h"
#include "DemoServer.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/GeocodeManyResultsPopupRenderer.h"
#include "platform/map/MapMarker.h"
#include "platform/map/MapView.h"
#include "platform/map/TileLayer.h"
#include "platform/map/WebMercator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"
#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/Assets.h"
#include "utils/MapTileSource.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::GeocodeManyResultsPopup;
using platform::WebMercator;

// Builds one result in the form the pop-up reads: the address, and a location with lat and lng.
QJsonObject result(const QString& address, double lat, double lng)
{
    return {{"formatted_address", address}, {"location", QJsonObject{{"lat", lat}, {"lng", lng}}}};
}

// Three places on one street, as the server finds them for "Тверская, 7".
const QJsonArray STREET{result("Россия, Москва, Тверская улица, 7", 55.7575, 37.6130),
                        result("Россия, Москва, 1-я Тверская-Ямская улица, 7", 55.7700, 37.5950),
                        result("Россия, Тверь, Тверская улица, 7", 55.7630, 37.6030)};

class GeocodeManyResultsPopupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app::MapTileSource::setUrlTemplate(QStringLiteral(""));
        kit.stage.add(new platform::Quad(360, 640, 0xeeeeee));
    }
    // The tile template is static and would otherwise carry over into tests that run later.
    void TearDown() override { app::MapTileSource::reset(); }

    // Keeps the new pop-up in the member that row() and selectedMarkers() read, so they follow the
    // latest one. Reports are added to the same list from one pop-up to the next, so a test that
    // shows two must clear it between them.
    GeocodeManyResultsPopup* show(const QJsonArray& results)
    {
        popup = new GeocodeManyResultsPopup(results);
        popup->addEventListener(common::CustomEvent::EVENT, popup,
                                [this](platform::Event& event) { reports.append(event.data().toMap()); });
        clock.advance(0.3);
        return popup;
    }

    // Null when the list has no renderer for the index, as with a row scrolled far out of view.
    app::GeocodeManyResultsPopupRenderer* row(int index) const
    {
        return qobject_cast<app::GeocodeManyResultsPopupRenderer*>(popup->list()->rendererAt(index));
    }

    // A marker counts as selected by the texture it carries, so this checks what the guest sees
    // and not the list's own state.
    QStringList selectedMarkers() const
    {
        QStringList ids;
        for (const platform::MapMarker* marker : popup->map()->markers())
            if (marker->texture() == app::Assets::googleMarkSelectedTexture.texture())
                ids.append(marker->id());
        return ids;
    }

    QStringList operations() const
    {
        QStringList names;
        for (const QVariantMap& report : reports)
            names.append(report.value("operation").toString());
        return names;
    }

    // Declared before the kit, so it is built first and destroyed last, and time stays under the
    // test's hand for the kit's whole life.
    testkit::HandClock clock;
    ShellScreenKit kit{QStringLiteral("ru_RU")};
    // Becomes null when the pop-up is deleted after closing, which the checks after a close allow
    // for.
    QPointer<GeocodeManyResultsPopup> popup;
    QList<QVariantMap> reports;
};

} // namespace

// Needs no stage or fixture, since both functions work from the results and the preview's size
// alone.
TEST(GeocodeManyResultsPopupZoom, TheSpreadOfTheResultsSetsThePreviewsScale)
{
    const QSizeF preview(312, 160);
    const struct
    {
        const char* what;
        QJsonArray results;
        // Empty when the results lie on one spot: there is no spread to fit, and the scale falls
        // back to 1/8.
        std::optional<int> level;
        // The scale is 2 to the power of level minus 21: level 14 gives 1/128 and level 3 gives
        // 1/262144. For the row with one latitude, 0.02 degrees of longitude take about 233 pixels
        // at level 14 with the usual 256-pixel tiles, and about 466 at level 15, which is more
        // than the preview's 312.
        double scale;
    } rows[] = {
        {"the worked example", {result("a", 55.750, 37.600), result("b", 55.760, 37.620)}, 14, 1.0 / 128},
        {"one latitude: the longitudes decide",
         {result("a", 55.75, 37.60), result("b", 55.75, 37.62)},
         14,
         1.0 / 128},
        {"a hair of latitude: the longitudes still hold the results in view",
         {result("a", 55.7500, 37.60), result("b", 55.7501, 37.62)},
         14,
         1.0 / 128},
        {"a wide spread", {result("a", 40, -10), result("b", 60, 30)}, 3, 1.0 / 262144},
        {"one spot", {result("a", 55.75, 37.6), result("b", 55.75, 37.6)}, std::nullopt, 1.0 / 8},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(GeocodeManyResultsPopup::boundsZoomLevel(row.results, preview), row.level) << row.what;
        EXPECT_DOUBLE_EQ(GeocodeManyResultsPopup::initialScale(row.results, preview), row.scale) << row.what;
    }
}

TEST_F(GeocodeManyResultsPopupTest, OpensOnTheMeanPointWithNothingSelectedAndFliesToAChosenRow)
{
    // The demo server serves the map tiles. Its template must be set before show(), as the map is
    // built there.
    demo::DemoServer server;
    ASSERT_NE(server.listen(0), 0);
    app::MapTileSource::setUrlTemplate(server.tileUrlTemplate());
    show(STREET);
    EXPECT_EQ(popup->titleLabel()->text(), "Уточните адрес");
    EXPECT_EQ(popup->width(), 360 - 48);
    EXPECT_EQ(popup->map()->size(), QSizeF(360 - 96, 160));
    EXPECT_EQ(popup->list()->selectedIndex(), -1);
    ASSERT_EQ(popup->map()->markers().size(), 3);
    EXPECT_TRUE(selectedMarkers().isEmpty());
    // The centre is the plain average of the three results, about 37.6037 and 55.7635. toWorld()
    // takes the longitude first, the reverse of result().
    EXPECT_EQ(popup->map()->center(),
              WebMercator::toWorld((37.6130 + 37.5950 + 37.6030) / 3, (55.7575 + 55.7700 + 55.7630) / 3));
    // Uses the map's real size of 264 by 160, narrower than the preview in the zoom test above.
    EXPECT_DOUBLE_EQ(popup->map()->scale(), GeocodeManyResultsPopup::initialScale(STREET, QSizeF(264, 160)));
    for (const platform::MapMarker* marker : popup->map()->markers())
        EXPECT_TRUE(popup->map()->boundingRect().contains(marker->bounds().center()))
            << marker->id().toStdString();
    EXPECT_TRUE(testkit::waitUntil([this] { return popup->map()->tileLayer()->isComplete(); }, 15000));
    kit.stage.savePng("geocode-many-results-popup");
    // Shows that selection runs one way, from the list to the map.
    testkit::tap(popup->map()->marker("0"));
    EXPECT_EQ(popup->list()->selectedIndex(), -1) << "a marker tap changes nothing";

    testkit::tap(row(1));
    EXPECT_EQ(popup->list()->selectedIndex(), 1);
    EXPECT_TRUE(row(1)->radio()->isSelected());
    EXPECT_EQ(selectedMarkers(), QStringList{"1"});
    // The centre is already the target right after the tap, while the scale is read after a
    // second, when the flight has ended.
    EXPECT_EQ(popup->map()->center(), WebMercator::toWorld(37.5950, 55.7700));
    clock.advance(1);
    EXPECT_DOUBLE_EQ(popup->map()->scale(), 1.0 / 8);

    testkit::tap(row(2));
    EXPECT_EQ(selectedMarkers(), QStringList{"2"}) << "the selected picture moves";
    EXPECT_FALSE(row(1)->radio()->isSelected());
    // A tap on the row selects it, whereas a tap on its selected radio clears the choice and the
    // marker with it.
    testkit::tap(row(2)->radio());
    EXPECT_EQ(popup->list()->selectedIndex(), -1) << "the radio itself deselects";
    EXPECT_TRUE(selectedMarkers().isEmpty());
    // Selecting and deselecting stay inside the pop-up; its owner hears of a choice through the
    // buttons.
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(GeocodeManyResultsPopupTest, ADragBegunOnARadioScrollsTheListAndChoosesNothing)
{
    // Twelve rows make the list outgrow its view, without which a drag would have nothing to
    // scroll.
    QJsonArray many;
    for (int i = 0; i < 12; ++i)
        many.append(result(QStringLiteral("Россия, Москва, Тверская улица, %1").arg(i + 1), 55.75 + i * 0.001,
                           37.61));
    show(many);
    popup->list()->validate();
    ASSERT_GT(popup->list()->maxVerticalScrollPosition(), 0) << "a list longer than its view";

    // The radio reacts to taps itself, so a drag that starts on it must pass to the list and not
    // end as a tap.
    testkit::drag(row(1)->radio(), QPointF(0, -60));
    clock.advance(1);
    EXPECT_GT(popup->list()->verticalScrollPosition(), 30);
    EXPECT_EQ(popup->list()->selectedIndex(), -1);
    EXPECT_FALSE(row(1)->radio()->isSelected());
}

TEST_F(GeocodeManyResultsPopupTest, ApplyNeedsARowWhileNotListedAlwaysReportsCustom)
{
    show(STREET);
    // Nothing is selected yet, so the apply button answers with a toast and the pop-up stays open
    // for a choice.
    testkit::tap(popup->buttons()->buttonAt(1));
    EXPECT_EQ(kit.toasts(), QStringList{"Выберите адрес из списка"});
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(popup->isClosing());

    testkit::tap(row(0));
    testkit::tap(popup->buttons()->buttonAt(1));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].value("operation"), "APPLY");
    EXPECT_EQ(reports[0].value("screen"), "geocodeManyResultsPopup");
    // The report carries the whole chosen result, location included, so the receiver need not look
    // it up again.
    EXPECT_EQ(QJsonObject::fromVariantMap(reports[0].value("item").toMap()), STREET[0].toObject());
    // APPLY is sent on the tap itself; DESTROY follows once the closing animation has run.
    clock.advance(0.31);
    EXPECT_EQ(operations(), (QStringList{"APPLY", "DESTROY"}));
    EXPECT_TRUE(popup.isNull() || popup->isDisposed());

    reports.clear();
    show(STREET);
    // A row is selected on purpose, to show that button 0 ignores it and sends the string "custom"
    // in place of a result.
    testkit::tap(row(2));
    testkit::tap(popup->buttons()->buttonAt(0));
    clock.advance(0.31);
    EXPECT_EQ(operations(), (QStringList{"APPLY", "DESTROY"}));
    EXPECT_EQ(reports[0].value("item").toString(), "custom") << "even with a row selected";
}

TEST_F(GeocodeManyResultsPopupTest, TheBackKeyReportsOnlyItsClosing)
{
    show(STREET);
    // With a row selected an APPLY would be possible, so its absence shows that the back key drops
    // the choice.
    testkit::tap(row(0));
    EXPECT_TRUE(testkit::pressBack(kit.stage.stage()));
    clock.advance(0.31);
    EXPECT_EQ(operations(), QStringList{"DESTROY"});
}
