<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DContentDialogTitle</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DENY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DFirstLaunch</name>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online orders (recommended):
- Are not tied to specific UTXOs (spending UTXOs won&apos;t cancel online orders).
- Can be partially matched, making them more flexible.
- Order amount can be more than the available wallet balance.
- Allow price editing.
- Requires the application to be open and your computer to be running.

Offline orders:
- Are tied to specific UTXOs (spending UTXOs can cancel one or more orders).
- Requires exact UTXO amount and therefore may require a funding transaction and payment of network fee.
- Order amount cannot exceed available wallet balance.
- Does not allow price editing.
- Allows the application to be offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNetworkAccessOnboarding</name>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPegPopup</name>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n license</numerusform>
            <numerusform>%n licenses</numerusform>
        </translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccess</name>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DSettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KYC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditOrderErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JADE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenerateAddressScreen</name>
    <message>
        <source>Generate address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermission</name>
    <message>
        <source>Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeConnecting</name>
    <message>
        <source>JADE %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitPanelAggregate</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitPanelOrderType</name>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Corvanta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketAssetDetails</name>
    <message>
        <source>Issuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketPriceRow</name>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitSuccessDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order submit success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Time-to-live: %n second</numerusform>
            <numerusform>Time-to-live: %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>Minimum amount: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>Minimum total: {}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEND</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>Minimum amount: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StokrStepsContainer</name>
    <message>
        <source>KYC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance: {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmountExternPegInDescription</name>
    <message>
        <source>Corvanta will generate a Peg-In address for you to deliver BTC into</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n INPUT</numerusform>
            <numerusform>%n INPUTS</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Time-to-live: %n second</numerusform>
            <numerusform>Time-to-live: %n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopSwapButtons</name>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>Word #{}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::Pegs</name>
    <message>
        <source>Peg-Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>Please enter a correct {} address</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> sats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
