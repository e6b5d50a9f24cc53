#pragma once

#include "platform/themekit/BaseTheme.h"
#include "theme/AppThemeStyleNames.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QRectF>
#include <QString>

#include <map>

namespace common {
class ThemeLoaderModel;
}

namespace platform {
class Button;
class ButtonGroup;
class Check;
class DefaultListItemRenderer;
class Header;
class Label;
class NativeTextEditor;
class PanelScreen;
class SpinnerList;
class TabBar;
class TextArea;
class TextInput;
class ToggleButton;
} // namespace platform

namespace app {

// The app's one theme, on the theme kit: built from the built-in bundle or from a downloaded
// one, it fills Assets, gives the kit its colours and atlas and registers a style function
// for every style name (AppThemeStyleNames) and control class. One theme is live at a time:
// dispose the live one before building the next.
//
// Class-level, readable before any theme exists: the live colour table and the version of
// the theme in force (both starting as the built-in ones of AppJson), the pictures of the
// current bundle, and the sizes and grids that screens lay out with.
class AppTheme : public platform::BaseTheme, public AppThemeStyleNames
{
    Q_OBJECT
public:
    // Base name of a theme bundle's atlas files: the picture (".png") and its description (".xml").
    inline static const QString atlasName = QStringLiteral("personal_atlas");

    // Sizes, in points.
    static constexpr int HEIGHT_APPBAR = 50;
    static constexpr int HEIGHT_TABBAR = 40;
    static constexpr int HEIGHT_AREA = 144;
    static constexpr int HEIGHT_SPINNER_CELL = 48;
    static constexpr int HEIGHT_BUTTON = 40;
    static constexpr int HEIGHT_BUTTON_QUIET = 40;
    static constexpr int HEIGHT_INPUT = 40;
    static constexpr int HEIGHT_IOS_STATUS_BAR = 20;
    static constexpr int HEIGHT_STEPPER = 40;
    static constexpr int MIN_WIDTH_BUTTON = 40;
    // Shadow distances of app bars, tab bars and bottom bars, and of the add bars of product pages.
    static constexpr int ELEVATION_APPBAR = 6;
    static constexpr int ELEVATION_FOOBAR = 4;
    // Links are drawn in one fixed blue, whatever the theme.
    static constexpr QRgb LINK_COLOR = 0x3498db;

    // Fonts: the one family and its sizes.
    inline static const QString fMain = QStringLiteral("Roboto");
    static constexpr int fsCaption = 11;
    static constexpr int fsButton = 14;
    static constexpr int fsRegular = 14;
    static constexpr int fsTitle = 16;
    static constexpr int fsLarge = 20;
    static constexpr int fsExtra = 32;

    // Scale-9 grids (x, y, width, height of the stretching centre, in points of the region).
    static constexpr QRectF sgButtonQuiet{4, 4, 2, 2};
    static constexpr QRectF sgArea{5, 5, 10, 10};
    static constexpr QRectF sgInput{2, 2, 4, 10};
    static constexpr QRectF sgTab{2, 2, 4, 4};
    static constexpr QRectF sgQuad{2, 2, 4, 4};

    // Colour key (ColorName) to "0x" and six hexadecimal digits, or to a list of such
    // texts. An applied theme replaces the table whole; nothing changes it in place.
    static const QJsonObject& colors();
    static void setColors(const QJsonObject& colors);

    // The key's colour as a number: "0x" (or "0X") and hexadecimal digits, or a decimal
    // text; any other text, a list and a missing key give 0 (black).
    static quint32 color(const QString& key);
    // Entry index of a list key, by the same rule; a missing list or entry gives 0.
    static quint32 color(const QString& key, int index);
    // Entry index of a list key; an entry the live list lacks (a short or missing list)
    // comes from the built-in table.
    static quint32 listColor(const QString& key, int index);

    static int version();
    static void setVersion(int version);

    // The key's colour in web form, its first "0x" replaced by "#": "#bd2e21". A key
    // without a single colour (missing, or a list) gives "".
    static QString getColorForHtml(const QString& key);

    // The pictures of the current bundle: the atlas (kept while the theme lives), its
    // description and the background.
    static const QImage& atlasBitmapData();
    static const QByteArray& atlasXml();
    static const QImage& backgroundBitmapData();

    // Back to the built-in colours and version. For tests.
    static void reset();

    // Builds and installs the theme of the built-in bundle, keeping colors() and version().
    AppTheme();
    // Builds and installs the theme of a complete downloaded bundle: its colour table
    // replaces colors() whole, its version becomes version().
    explicit AppTheme(const common::ThemeLoaderModel& data);
    ~AppTheme() override;

    void initialize() override;
    // Releases the theme before another replaces it; leaves colors(), version(), the kept
    // pictures and Assets to the next theme. Running it again does nothing.
    void dispose() override;

protected:
    void initializeFonts() override;
    void initializeTextures() override;
    void initializeStage() override;
    void initializeStyleProviders() override;
    void initializeTextureAtlas();

private:
    // Styles controls of class T that carry the name with the function.
    template <class T> void registerStyle(const QString& styleName, void (AppTheme::*function)(T*))
    {
        styleProvider<T>().template setFunctionForStyleName<T>(
            styleName, [this, function](T* control) { (this->*function)(control); });
    }
    void registerButtonStyles();
    void registerBarAndFieldStyles();
    void registerLabelStyles();

    // The shared format of a font style name, built on first request; null for a name
    // without a font.
    const platform::TextFormat* getFontStyle(const QString& style);
    // The font of the control's own style name, when it carries exactly one.
    const platform::TextFormat* ownFontStyle(const platform::Control* control);

    // Buttons, checks and button groups.
    void setButtonAccentStyles(platform::Button* button);
    void setButtonPrimaryStyles(platform::Button* button);
    void setButtonWhiteStyles(platform::Button* button);
    void setButtonAppbarStyles(platform::Button* button);
    void setCartButtonAppbarStyles(platform::Button* button);
    void setButtonBlackQuietStyles(platform::Button* button);
    void setButtonCallToActionPrimaryStyles(platform::Button* button);
    void setButtonGrayQuietStyles(platform::Button* button);
    void setButtonPrimaryQuietStyles(platform::Button* button);
    void setButtonLoayltyAddStyles(platform::Button* button);
    void setButtonStepperStyles(platform::Button* button);
    void setButtonQuietStyles(platform::Button* button);
    void setButtonToggleStyles(platform::ToggleButton* button);
    void setButtonGroupAlertStyles(platform::ButtonGroup* group);
    void setButtonGroupCheckChangeStyles(platform::ButtonGroup* group);
    void setCheckAsRadioStyles(platform::Check* check);
    void setCheckLoyaltyStepsStyles(platform::Check* check);
    void setCheckStyles(platform::Check* check);
    void setFilledButtonStyles(platform::Button* button, const platform::Texture& up,
                               const platform::Texture& down, const platform::Texture& disabled);
    void setQuietButtonStyles(platform::Button* button, const platform::Texture& down, const QSizeF& skinSize,
                              bool minimumSkin);
    void setQuietTextButtonStyles(platform::Button* button, const platform::Texture& down, qreal iconScale,
                                  platform::RippleKind ripple);
    void setAppbarButtonStyles(platform::Button* button);
    void setCheckIconStyles(platform::Check* check, const ToggleIcons& icons);

    // App bars, labels, text fields, the horizontal spinner list and tab bars.
    void setAppbarStyles(platform::Header* header);
    void setAppbarShadowedStyles(platform::Header* header);
    void setScreenStyles(platform::PanelScreen* screen);
    void setScreenShadowStyles(platform::PanelScreen* screen);
    void setPanelScreenStyles(platform::PanelScreen* screen, const QString& headerStyle);
    void setSpinnerListHorizontalStyles(platform::SpinnerList* list);
    void setRendererSpinnerListHorizontalStyles(platform::DefaultListItemRenderer* cell);
    void setLabelStyle(platform::Label* label);
    void setLabelCaptionLinkStyles(platform::Label* label);
    void setLabelLargeLinkPrimaryStyles(platform::Label* label);
    void setLabelHtmlStyles(platform::Label* label);
    void setLinkStyles(platform::Label* label, QRgb color);
    void setTextInputStyles(platform::TextInput* input);
    void setTextAreaStyles(platform::TextArea* area);
    void setInputTextEditorStyles(platform::NativeTextEditor* editor);
    void setTabbarTopStyles(platform::TabBar* bar);
    void setTabbarBottomStyles(platform::TabBar* bar);
    void setTabTopStyles(platform::ToggleButton* tab);
    void setTabBottomStyles(platform::ToggleButton* tab);
    void setTabStyles(platform::ToggleButton* tab, const platform::Texture& up);
    void setRendererRippleStyles(platform::Control* renderer);
    void setRendererButtonRowStyles(platform::Control* renderer);

    // One format per font style name, shared by every control of that style.
    std::map<QString, platform::TextFormat> mFontCache;
    bool mDisposed = false;
};

} // namespace app
