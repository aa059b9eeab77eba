// Reads of the records views get from C++, each with one member misspelt (the line's
// "misspelt:" note names it). qmllint must report every one of them: a record that
// reached QML as a map would let each read pass as undefined.
pragma ComponentBehavior: Bound
import QtQuick
import Corvanta.Connect
import Corvanta.Core
import Corvanta.Kit
import Corvanta.State
import Corvanta.Desktop

Item {
    id: root
    readonly property txDetails details: Transactions.details("id")
    readonly property string detailsKind: details.knd // misspelt: knd
    readonly property int detailsBalances: details.balance.length // misspelt: balance
    readonly property string detailsFee: details.fee.amont // misspelt: amont
    readonly property string created: Payments.createdTx.networkFe // misspelt: networkFe
    readonly property txRow row: WalletScreens.txRow("id")
    readonly property string rowStatus: row.status // misspelt: status
    readonly property string rowSent: row.sent.tickr // misspelt: tickr
    readonly property string peg: WalletScreens.pegDetails("id").txidSent // misspelt: txidSent
    readonly property string info: WalletScreens.assetInfo("id").explorerURL // misspelt: explorerURL
    readonly property addressDetails address: WalletScreens.addressDetails("address")
    readonly property string unconfidential: address.unconfidential // misspelt: unconfidential
    readonly property bool parsed: WalletScreens.parseAddress("text").okay // misspelt: okay
    readonly property string uri: Wallet.parseBIP21("text", "bitcoin").lable // misspelt: lable
    readonly property color radio: Theme.radioLook(true, 0, false).fil // misspelt: fil
    readonly property string site: Services.productLinks.webSit // misspelt: webSit

    Repeater {
        model: root.details.balancesWithFee
        Item {
            required property assetAmountText modelData
            objectName: modelData.tiker // misspelt: tiker
        }
    }
    Repeater {
        model: root.address.utxos
        Item {
            required property utxosItem modelData
            objectName: modelData.txId // misspelt: txId
        }
    }
    Repeater {
        model: WalletScreens.inputAddresses
        Item {
            required property inputAddress modelData
            objectName: modelData.hsh // misspelt: hsh
        }
    }
    Repeater {
        model: WalletScreens.listedOutputs
        Item {
            required property receiverRow modelData
            objectName: modelData.adress // misspelt: adress
        }
    }
    Repeater {
        model: WalletScreens.unconfirmed
        Item {
            required property txRow modelData
            objectName: modelData.isPegged // misspelt: isPegged
        }
    }
    Repeater {
        model: Notifications.signRecipients(1)
        Item {
            required property signRow modelData
            objectName: modelData.adress // misspelt: adress
        }
    }
    Repeater {
        model: Jade.deviceList
        Item {
            required property jadePort modelData
            objectName: modelData.jadeID // misspelt: jadeID
        }
    }
    Repeater {
        model: PageStatus.mobilePages
        Item {
            required property mobilePage modelData
            visible: modelData.popUp // misspelt: popUp
        }
    }
    Repeater {
        model: Markets.marketsOfType(Markets.MarketType.Amp)
        Item {
            required property marketPair modelData
            objectName: modelData.qoute // misspelt: qoute
        }
    }
    Repeater {
        model: Pegs.pegInInfoLines
        Item {
            required property pegInInfoLine modelData
            visible: modelData.gap // misspelt: gap
        }
    }
    Repeater {
        model: Connect.pendingAuthentication
        Item {
            required property authQuestion modelData
            objectName: modelData.reasons // misspelt: reasons
        }
    }
    Repeater {
        model: Stokr.blockedCountries
        Item {
            required property countryRow modelData
            objectName: modelData.iso3 // misspelt: iso3
        }
    }
    Repeater {
        model: About.links
        Item {
            required property aboutLink modelData
            objectName: modelData.link // misspelt: link
        }
    }
    Repeater {
        model: Licenses.groups
        Item {
            id: group
            required property licenseGroup modelData
            objectName: modelData.name // misspelt: name
            Repeater {
                model: group.modelData.records
                Item {
                    required property licenseEntry modelData
                    visible: modelData.paragraph.length > 0 // misspelt: paragraph
                }
            }
        }
    }
    Repeater {
        model: MainNavigation.buttons
        Item {
            required property navigationButton modelData
            objectName: modelData.activeIcn // misspelt: activeIcn
        }
    }
}
