/*
 * Declares three groups of tests as private slots, which QTest::qExec finds through the
 * meta-object and runs in the order declared. A slot ending in _data supplies the rows for the
 * slot of the same name without the ending.
 */
#pragma once
// The kit's QtTest classes; one binary runs them all (kit_test.cpp's main).

#include <QObject>

// Holds no members, so each test builds the themes and styles it needs and none depends on
// another's result.
class KitThemeTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before its partner, which then repeats once per row.
    void stateColoursFollowTheLayoutsOrder_data();
    void stateColoursFollowTheLayoutsOrder();
    void shadesAndContrast();
    void buttonLookTakesEachEntryFromTheFirstStyleThatHasIt();
    void desktopDefaultStyleTestsDisabledFirst();
    void interpolatingStylesKeepsAbsentBorders();
    void recordsOfTheOtherLayoutAreUnset();
    void phoneFilledButtonIsTheAccentBigButton();
    void orderButtonKeepsItsSideColourInEveryState_data();
    void orderButtonKeepsItsSideColourInEveryState();
    void radioAndToggleLooks();
};

// Measuring text and creating windows need a running QGuiApplication.
class KitTextTest : public QObject {
    Q_OBJECT
private slots:
    void middleEllipsisKeepsTextThatFits();
    void middleEllipsisCutsBetweenUserPerceivedCharacters();
    void middleEllipsisIsTheLongestSymmetricFit();
    void middleEllipsisTooNarrowGivesTheEllipsisAlone();
    void hintBorderLeavesAGapForTheLabel();
    void biometricBracketsTurnAroundEachCorner();
    void iconsAreTintedAndNamesStayInTheirFolder();
    void keyWatcherHearsOnlyFreshPressesOfTheMainEnterAndEscape();
};

class KitServicesTest : public QObject {
    Q_OBJECT
private slots:
    // Without this exact name the rows would not reach urlPolicy.
    void urlPolicy_data();
    void urlPolicy();
    void issuerLinkTakesOnlyAPlainHostName_data();
    void issuerLinkTakesOnlyAPlainHostName();
    void explorerLinksKeepIdsInOneSegment();
    void copyPutsTheTextOnTheClipboardBeforeTheNotice();
    void copyWithoutNoticeOnlyCopies();
    void openUrlHandsOnlyAllowedUrlsToThePlatform();
    void pasteSingleLineCleansTheClipboardText();
    void shareLogFileSharesOnlyTheTwoLogFiles();
    void savedCopyReplacesOnlyWhenWhole();
    void transactionLinkOpensOnlyForTheTxidAskedFor();
    void assetAmountFollowsTheWalletsAssets();
    void formattersReturnTextAndCursor();
};
