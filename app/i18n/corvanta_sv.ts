<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>Totalt värde</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registrera ditt AMP-ID för att handla med värdepapper</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Om du hoppar över det här steget kan du göra det senare genom att klicka på ikonen ”AMP-ID” i datorversionen</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>KONTROLLERAR...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>REGISTRERAD</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRERA</translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation>Noterade värdepapper</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Om tillgången</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Utgivarens domän</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Belopp i omlopp</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>Tillgångs-ID</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Adress för AMP-värdepappersplånboken har skapats</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Adress för den vanliga plånboken har skapats</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Mottagaradress</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Adressformat</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verifierad</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiera</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP-adressen har kopierats</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid-adressen har kopierats</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>Omaskade data</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Maskade data</translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Fel i offerten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>Det gick inte att läsa in adresserna</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Plånbok</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Flera</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Vanlig</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Dölj tomma</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>Adressuppgifter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adress:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforskare</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Omaskad adress:</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>Tillgångs-ID</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>Tillgången i utforskaren</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Maskad</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Omaskad</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Antal Tx:</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Skanna QR-koden med appen Auth eID för att logga in</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Öppna appen Auth eID i din mobil.
2. Tryck på QR-symbolen i appen Auth eID.
3. Rikta kameran mot QR-koden i den här rutan.</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Har du inte appen Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Kom igång här</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ÖPPNA I WEBBLÄSAREN</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Registrera ditt AMP-ID för att handla med värdepapper</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Om du hoppar över det här steget kan du göra det senare genom att klicka på ikonen ”AMP-ID” i datorversionen</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Utgivarens domän</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Belopp i omlopp</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Visa i utforskaren</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>öppna i utforskaren</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>Tillgångs-ID</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation>30 d lägsta</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 d högsta</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Senast</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 d förändring</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 d volym</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Fritt omsättbart</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Totalt utgivet</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Börsvärde (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>Dölj detaljer</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Visa detaljer</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DContentDialogTitle</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Redigera order</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Säljkurs per enhet</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Köpkurs per enhet</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>Tillåta ett lokalt program?</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>Ett program på den här datorn vill använda plånboken: det kan begära mottagaradresser och förbereda betalningar som du granskar.</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Program: %1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>Nyckelns fingeravtryck (SHA-256, %1-bitars RSA):</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>Tillåt det bara om du själv har startat programmet och det visar samma fingeravtryck.</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>NEKA</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>TILLÅT</translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation>Exportera CSV</translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation>Exportera CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation>Inlästa transaktioner: {}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Det gick inte att läsa in transaktionerna: {}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Läser in transaktioner...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Indikator för inläsning av transaktioner</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>Export av transaktion</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Transaktionen har exporterats</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DFirstLaunch</name>
    <message>
        <source>Logo</source>
        <translation>Logotyp</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Välkommen till Corvanta</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>Dina nycklar, dina mynt, dina affärer</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Anslutningsproblem upptäcktes. Kontrollera nätverksanslutningen och starta om appen.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>SKAPA NY PLÅNBOK</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTERA PLÅNBOK</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Välj adresstyp</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Vanlig plånbok</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Plånbok med en signatur</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Din standardplånbok: tillgångarna i den skyddas av en enda nyckel som du kontrollerar.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP-värdepappersplånbok</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Multisignaturplånbok 2 av 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Din värdepappersplånbok, som kan innehålla tillgångar med överlåtelsebegränsning, som BMN eller CRVT, där utgivaren måste medsignera och godkänna transaktionerna.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>SKAPA</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Det gick inte att återskapa plånboken. Kontrollera att orden stämmer exakt med din återställningsfras.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Snabbstartsguide</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Skaffa Jade</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Signera för att fortsätta</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Skapa växlingens utdata</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Signera växlingstransaktionen</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Signera offline-växlingstransaktionen</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Tillåt export av huvudnyckeln för maskering</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Signera transaktionen</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Ange PIN-koden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Vilande</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighet</translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>JAG GODKÄNNER</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Granska limitorder</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 h</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 d</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 d</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 d</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Säljkurs per enhet</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Köpkurs per enhet</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Sammanlagt säljvärde:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Sammanlagt köpbelopp:</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighet</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Signeringstyp</translation>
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
        <translation>Online-order (rekommenderas):
- Är inte knutna till bestämda UTXO:er (att spendera UTXO:er avbryter inte online-order).
- Kan matchas delvis, vilket gör dem mer flexibla.
- Orderbeloppet kan vara större än plånbokens tillgängliga saldo.
- Priset kan ändras.
- Kräver att programmet är öppet och att datorn är igång.

Offline-order:
- Är knutna till bestämda UTXO:er (att spendera UTXO:er kan avbryta en eller flera order).
- Kräver en UTXO med exakt belopp och kan därför kräva en finansieringstransaktion och betalning av nätverksavgift.
- Orderbeloppet får inte överstiga plånbokens tillgängliga saldo.
- Priset kan inte ändras.
- Programmet kan vara offline.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>LÄGG ORDER</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Nätverksändringarna börjar gälla vid omstart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DNetworkAccessOnboarding</name>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPARA</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Spara din återställningsfras på 12 ord</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Se till att skriva ner och spara din återställningsfras på 12 ord. Utan den går det inte att återfå åtkomsten till plånboken, och alla saldon går förlorade för gott.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>BEKRÄFTA DINA ORD</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Välj rätt ord</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Bekräfta din säkerhetskopia genom att visa att du har nycklarna tillgängliga offline</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>BEKRÄFTA</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Det gick inte att återskapa plånboken. Kontrollera att orden stämmer exakt med din återställningsfras.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VISA MINA 12 ORD IGEN</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Var noga med att skydda och bevara plånbokens återställningsfras. Med den kan du återställa plånboken om du glömmer PIN-koden eller förlorar enheten. Dela den inte med någon.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Vill du säkerhetskopiera plånboken?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Skydda dina tillgångar genom att spara återställningsfrasen på 12 ord, som kan återställa plånboken</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Vill du verkligen fortsätta utan att först göra en säkerhetskopia?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta rekommenderar starkt att du säkerhetskopierar plånboken innan du har något saldo i den, annars kan dina pengar gå förlorade för alltid</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>HOPPA ÖVER TILLS VIDARE</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>SÄKERHETSKOPIERA PLÅNBOKEN</translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation>Saldon:</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>Nätverksavgift:</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>Mottagare:</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Importera en transaktion eller klistra in ett privat växlingsförslag</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Klistra in transaktionens hash</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>Ogiltig hash eller URL</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTERA FIL</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ordern har lagts</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP-ID</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Tvåstegs</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Prisföljning</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Det gick inte att lägga ordern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Välj valuta</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Skicka BTC till den här adressen</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiera adress</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Den här peg-in skulle inte betala till din plånbok: dess mottagaradress är inte en av dina. Skicka inte BTC till den.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Det gick inte att kontrollera att den här peg-in betalar till din plånbok. Skicka inte BTC till den; försök igen senare.</translation>
    </message>
</context>
<context>
    <name>DPegPopup</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Omräkningskurs</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Vald avgiftsnivå</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Ändra avgiftsnivå</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Avgiftsnivå för nästa block</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Avgift i Bitcoin-nätverket</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Länk till utforskaren
(inbetalning)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Länk till utforskaren
(utbetalning)</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>AKTIVERA</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>STÄNG AV</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>LÅS UPP</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPARA</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Lås upp plånboken</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Ange din PIN-kod</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Det här tar längre tid än vanligt. Stäng och öppna appen igen innan du försöker på nytt.</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Välj en PIN-kod (6–8 siffror)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Bekräfta din PIN-kod</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>Aktivera PIN-skydd</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation>Dölj PIN-kod</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Visa PIN-kod</translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Växlingsförslag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godkänn</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Adress för AMP-värdepappersplånboken har skapats</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Adress för den vanliga plånboken har skapats</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Mottagaradress</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Adressformat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifiera</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>AMP-adressen har kopierats</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Liquid-adressen har kopierats</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Det gick inte att lägga till AMP-ID, eller så avbröt användaren</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Vill du skicka in ett nytt AMP-ID för den aktuella plånboken?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Begäran har skickats. Öppna appen Authenticate eID och signera för att lägga till ditt AMP-ID.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP-ID har skickats in</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>SLUTFÖR</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Välj miljö</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Ändringarna börjar gälla när programmet har startats om.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>BYT OCH AVSLUTA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation>Välj indata</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Plånbok:</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Adress/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>Det gick inte att läsa in indata</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Information om indata</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Transaktionens indata:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Totala belopp:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Nätverksavgifterna visas när du granskar transaktionen.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Vanlig</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>Skapa transaktion</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista över utdata</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Lägg till fler utdata</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Granska</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>Bekräfta transaktion</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Avgift per byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Transaktionens storlek</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>Rabatterad vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Serveravgift</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Antal indata</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Antal utdata</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>EXPORTERA TX</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>SÄND UT</translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>Dra av avgiften från utdata</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Tillgång för avgiften</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Visa min återställningsfras</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>PIN-skydd</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Exportera bevakningsdeskriptorer</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Vanliga frågor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSION: {}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Vill du verkligen ta bort plånboken?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Se till att du har säkerhetskopierat plånboken innan du fortsätter.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Jade-enhet</translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSION: {}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>Corvanta är fri programvara: licenserna nedan gäller programmet och alla komponenter som ingår i det.</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n licens</numerusform>
            <numerusform>%n licenser</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportera logg</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportera föregående logg</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>Det gick inte att spara loggen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccess</name>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPARA</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Egen Electrum-server</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Visa testnet-servrar</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Använd proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervall 1–65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Värdnamn</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Använd TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>TILLÄMPA</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN-koden har inaktiverats</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN-koden har aktiverats</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Skydda din plånbok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DSettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Återställningsfras</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Kopiera återställningsfras</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation>Otillräckligt saldo</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP-ID</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Orderfel</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Fel i orderns offert</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>För delvis utförande, lägg en limitorder till köp-/säljkursen eller använd en marknadsorder.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>Öppna listan</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Den här tillgången har landsbegränsningar</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Spärrade länder</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>VISA INTE IGEN</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA PÅ STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Slutför följande steg på STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Riskenkät</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registrera ditt AMP-ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Skatte-ID</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC-kontrollen kan ta upp till 24 timmar</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA PÅ STOKR</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktiva sessioner</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Följ indexpriset</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Ny version av appen</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Obekräftade transaktioner</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Aktiva order</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>En ny version av appen finns: {}. Vill du ladda ner den nu?</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>Länk till utforskaren</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>Inga transaktioner</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Det gick inte att läsa in transaktionerna: {}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bekräftelser</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Flera utdata</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Levererat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Länk till utforskaren
(maskade data)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Länk till utforskaren
(omaskade data)</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Inga obekräftade transaktioner</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>Osignerad transaktion (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EXPORTERA FIL</translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation>Totalt värde</translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Plånbokens deskriptorer</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Den som har de här deskriptorerna kan se hela din transaktionshistorik och framtida aktivitet, men kan inte spendera dina pengar. Dela dem bara med plånböcker du litar på.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Nativ segwit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Inbäddad segwit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Ange din återställningsfras</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 ord</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 ord</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Klistra in återställningsfras</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation>Ord nr </translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>Ingen transaktionshistorik</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter...</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Handelspar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Tvåstegs</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Giltighet</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Inga aktiva order</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Orderbeloppet blev lägre än minimum efter delvis matchning, eller så finns det inga UTXO:er</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Det finns inte tillräckligt med UTXO:er för att täcka det begärda beloppet</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Ta bort ordern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Avgiftsnivå</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Egen avgiftsnivå:</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Ny avgift: %1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Växlingsmarknader</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Direktväxling</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-In/Out</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresser</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Vill du verkligen ta bort plånboken?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>Signeringen av transaktionen avböjdes</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Kontrollera att din Jade är påslagen</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Kontrollera att din Jade-enhet är ansluten</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>EditOrderErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>Det gick inte att redigera ordern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation>Lokalt Liquid</translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation>Testnet</translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation>Lokalt testnet</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Avgiftsnivå: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>Corvantas logotyp</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Byt miljö</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Välkommen till Corvanta</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>Corvanta är det enklaste sättet att skicka, ta emot och växla i Liquid-nätverket.</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Anslutningsproblem upptäcktes. Kontrollera nätverksanslutningen och starta om appen.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>SKAPA NY PLÅNBOK</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTERA PLÅNBOK</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
</context>
<context>
    <name>GenerateAddressScreen</name>
    <message>
        <source>Generate address</source>
        <translation>Skapa adress</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Välj adresstyp</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Vanlig plånbok</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Plånbok med en signatur</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Din standardplånbok: tillgångarna i den skyddas av en enda nyckel som du kontrollerar.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP-värdepappersplånbok</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Multisignaturplånbok 2 av 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Din värdepappersplånbok, som kan innehålla tillgångar med överlåtelsebegränsning, som BMN eller CRVT, där utgivaren måste medsignera och godkänna transaktionerna.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>SKAPA</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Betala</translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Det gick inte att återskapa plånboken. Kontrollera att orden stämmer exakt med din återställningsfras.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Plånboken har importerats till den här enheten</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Lågt saldo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>Växlingen godkändes, men transaktionen %1 har inte nått plånboken än. Kontrollera dina transaktioner innan du växlar igen.</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Byt sida</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>Direktväxling</translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckliga medel</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Krävs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermission</name>
    <message>
        <source>Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.</source>
        <translation>Corvanta behöver åtkomst till Bluetooth för att ansluta till hårdvaruplånböcker. Corvanta varken använder eller sparar platsdata.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mer information</translation>
    </message>
</context>
<context>
    <name>JadeConnecting</name>
    <message>
        <source>JADE %1</source>
        <translation>JADE %1</translation>
    </message>
</context>
<context>
    <name>JadeDevice</name>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRERA</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Signera för att fortsätta</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Ansluter till JADE</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Ange PIN-koden på JADE</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>Corvanta behöver huvudnyckeln för maskering från Jade</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>För att visa saldon och transaktioner på Liquid-konton upp till 10 gånger snabbare vid varje inloggning; den krävs också för att använda Liquid-konton med en signatur.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Läs mer</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Signera transaktionen på JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighet</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>Loggar in...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>Steg 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Slå på Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Håll in den gröna knappen längst ner på Jade tills den startar</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>Steg 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Följ instruktionerna på Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Välj ”Initialize” och välj att skapa en ny plånbok (”New wallet”)</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>GE BEHÖRIGHET FÖR BLUETOOTH</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade är redo att starta</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Anslut din Jade-enhet</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Innan du använder Jade med Corvanta bör du stänga Blockstream Green och andra program som kan använda den.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>TILLBAKA</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Villkor</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>JAG GODKÄNNER</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
</context>
<context>
    <name>LimitPanelAggregate</name>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>Köpkraft</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Sammanlagt säljvärde:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Sammanlagt köpbelopp:</translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>LimitPanelOrderType</name>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation>Säljkurs per enhet</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Köpkurs per enhet</translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation>Alltid</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 h</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 d</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 d</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 d</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Giltighet</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Corvanta</source>
        <translation>Corvanta</translation>
    </message>
</context>
<context>
    <name>MainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Tillgångar</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Marknader</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Direktväxling</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-In/Out</translation>
    </message>
</context>
<context>
    <name>MarketAssetDetails</name>
    <message>
        <source>Issuer</source>
        <translation>Utgivare</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Registreringsombud</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>30 d lägsta</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 d högsta</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Senast</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 d förändring</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 d volym</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Börsvärde (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Fritt omsättbart</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Totalt utgivet</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Om tillgången</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation>Indexpris:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Senaste pris:</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>Tillgängligt</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Marknadsorder</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Limitorder</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Fast avgift</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Serveravgift</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Giltighet</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>MarketPriceRow</name>
    <message>
        <source>Price</source>
        <translation>Pris</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>Limitorder</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Marknadsorder</translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation>Marknader</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Order</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP-ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Registrera AMP-ID på:</translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation>Stablecoins</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>AMP-listningar</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Tokenmarknad</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Växlingsförslag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godkänn</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Det gick inte att lägga ordern</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitSuccessDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Order submit success</source>
        <translation>Ordern har lagts</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Sida</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Ordertyp</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Tvåstegs</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Oregistrerat AMP-ID</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registrera ditt AMP-ID på</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Vill du verkligen ta bort plånboken?</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Orderfel</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Vill du välja en PIN-kod som skyddar plånboken?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Skydda plånboken med en PIN-kod</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Giltighet: %n sekund</numerusform>
            <numerusform>Giltighet: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Anslutningsbegäran</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Omfattning:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>endast läsning (bevakning)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Webbplatsen kan se saldon, tillgångar och historik för de konton du delar. Den kan inte spendera eller signera.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Integritetsnotis: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Om du delar bevakningsåtkomst (deskriptor/xpub och Liquids huvudnyckel för maskering) ser webbplatsen all tidigare och framtida aktivitet för de valda kontona. Anslut bara till webbplatser du litar på.</translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation>Sänd ut</translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: signatur krävs</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Inga nya aviseringar</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>Minsta belopp: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>Minsta totalbelopp: {}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Utgången</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>I mempoolen</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersatt</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Transaktionskonflikt</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Transaktionen hittades inte</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO ogiltigförklarad</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Ordern avbröts av användaren</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Växlingen lyckades och transaktionen är bekräftad</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Ordern har gått ut</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Växlingen lyckades och transaktionen ligger i mempoolen</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>Offline-orderns UTXO ersattes av en annan offline-order</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Fel: växlingstransaktionen sändes ut, men en annan transaktion bekräftades</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Serverfel: växlingstransaktionen sändes ut, men dess nuvarande status är okänd</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>Offline-orderns UTXO spenderades av en annan transaktion</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Orderbok</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Indexpris:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Senaste pris:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Inga aktiva köporder</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Inga aktiva säljorder</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>Åtgärden avbröts: </translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>Fel filtyp</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Fel filversion</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Syntaxfel i JSON-filen</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Fel i filens struktur</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Skapa transaktion</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Granska</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation>Ogiltig adress</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>Vem vill du betala?</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Välj valuta</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Bekräfta transaktion</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Avgift per byte</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>Rabatterad vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Serveravgift</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Antal indata</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Antal utdata</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>SKICKA</translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation>Peg-in-belopp i BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Peg-out-belopp i L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>Mottagna L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>Mottagna BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Omräkningskurs</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Ändra avgiftsnivå</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>BTC-adress för peg-in</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>L-BTC-adress för leverans</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>L-BTC-mottagaradress</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>BTC-mottagaradress</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Skicka BTC till adressen</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Den här peg-in skulle inte betala till din plånbok: dess mottagaradress är inte en av dina. Skicka inte BTC till den.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Det gick inte att kontrollera att den här peg-in betalar till din plånbok. Skicka inte BTC till den; försök igen senare.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Bitcoin-adressen har kopierats</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Omräkningskurs: {} %</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>Belopp på upp till {} betalas ut direkt, efter 2 bekräftelser i Bitcoin-nätverket.</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>Belopp över {} frigörs efter 102 bekräftelser i Bitcoin-nätverket.</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>Direktsaldot på {} delas av alla användare och kan vara lägre när din betalning kommer fram.</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>Skicka BTC till den här adressen för att få L-BTC i din plånbok.</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>Alla belopp över minimum förs in via peg-in när Bitcoin-transaktionen har bekräftats.</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>Direkta peg-in är inte tillgängliga just nu.</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>Dina L-BTC frigörs efter 102 bekräftelser i Bitcoin-nätverket.</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>Minsta belopp: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN-koden är för kort</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>PIN-koderna stämmer inte överens</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Fel PIN-kod. Två försök kvar.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Fel PIN-kod. Ett sista försök kvar.
Om det sista försöket misslyckas tas plånboken bort och kan bara återställas med återställningsfrasen.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Biometrisk autentisering misslyckades</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Det gick inte att ställa in den nya PIN-koden – fel i återställningsfrasen</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Det gick inte att ställa in den nya PIN-koden</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Det här tar längre tid än vanligt. Stäng och öppna appen igen innan du försöker på nytt.</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>Inaktivera PIN-skydd</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Lås upp plånboken</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Ange din PIN-kod</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>Skydda din plånbok</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Välj en PIN-kod (6–8 siffror)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Bekräfta din PIN-kod</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Det här tar längre tid än vanligt. Stäng och öppna appen igen innan du försöker på nytt.</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>Plånboken är skyddad</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN-koden har lagts till</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Vill du välja en PIN-kod som skyddar plånboken?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Skydda plånboken med en PIN-kod</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>Det gick inte att läsa in biblioteket corvanta_client</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>Det gick inte att starta klienten: %1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>Läser in plånboken...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Offerten har gått ut</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>Tiden för att signera växlingen har gått ut. Börja om för att få nya offerter.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>Registrera ditt AMP-ID hos ROZi med Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>För att registrera AMP-ID hos ROZi behöver du appen Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Har du inte appen Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Kom igång här</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRERA</translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Det gick inte att lägga till AMP-ID. Försök igen.</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP-ID har skickats in</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Vill du skicka in ett nytt AMP-ID för den aktuella plånboken?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>SLUTFÖR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation>Välj miljö</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>STÄNG</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>BYT OCH AVSLUTA</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Visa min återställningsfras</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>PIN-skydd</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Exportera bevakningsdeskriptorer</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Ta bort plånbok</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSION: {}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Egen Electrum-server</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Värdnamn</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervall 1–65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Använd TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>TILLÄMPA</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>Inga valutor än</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Vill du verkligen ta bort plånboken?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Se till att du har säkerhetskopierat plånboken innan du fortsätter.</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>VERSION: {}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Loggar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportera logg</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Exportera föregående logg</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>Nätverksåtkomst</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Egen Electrum-server</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Visa testnet-servrar</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPARA</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Använd proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Intervall 1–65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Nätverksändringarna börjar gälla vid omstart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>Återställningsfras</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Kopiera återställningsfras</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Skanna QR-kod</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Klistra in från urklipp</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>Okänt belopp</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Spärrade länder</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Den här tillgången har landsbegränsningar</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Spärrade länder</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Öppna listan</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA PÅ STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>VISA INTE IGEN</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ÖPPNA I WEBBLÄSAREN</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Skapa ett konto hos STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Du måste genomföra KYC-kontrollen</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Skicka in ditt AMP-ID via STOKR-portalen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Slutför följande steg på STOKR:</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>KYC-kontrollen kan ta upp till 24 timmar</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>REGISTRERA PÅ STOKR</translation>
    </message>
</context>
<context>
    <name>StokrStepsContainer</name>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Riskenkät</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Registrera ditt AMP-ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Skatte-ID</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Byt sida</translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation>Leverera</translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation>Inga aktiva köporder</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Inga aktiva säljorder</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Köp</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sälj</translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckliga medel</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: okänt</translation>
    </message>
    <message>
        <source>Balance: {}</source>
        <translation>Saldo: {}</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountExternPegInDescription</name>
    <message>
        <source>Corvanta will generate a Peg-In address for you to deliver BTC into</source>
        <translation>Corvanta skapar en peg-in-adress som du skickar dina BTC till</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>Avgiftsförslag</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Din peg-out-transaktion sänds ut till Bitcoin-nätverket först när den valda nätverksavgiften räcker för att miners ska behandla den och ta med den i ett block.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Din Corvanta-plånbok skapar automatiskt en L-BTC-adress som tar emot peg-in-beloppet</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n INDATA</numerusform>
            <numerusform>%n INDATA</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>VÄLJ INDATA</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktiva sessioner</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Aktiva sessioner:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Koppla från alla</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Inga aktiva sessioner</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: signatur krävs</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Vill du ansluta till den här webbplatsen?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Nätverksavgift:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Omfattning:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>endast läsning (bevakning)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Webbplatsen kan se saldon, tillgångar och historik för de konton du delar. Den kan inte spendera eller signera.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Integritetsnotis: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Om du delar bevakningsåtkomst (deskriptor/xpub och Liquids huvudnyckel för maskering) ser webbplatsen all tidigare och framtida aktivitet för de valda kontona. Anslut bara till webbplatser du litar på.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Giltighet: %n sekund</numerusform>
            <numerusform>Giltighet: %n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Sänd ut</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[lokal]</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Autosignering</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktiva sessioner</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Inga aktiva sessioner</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Koppla från alla</translation>
    </message>
</context>
<context>
    <name>TopSwapButtons</name>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växling</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Slutförd</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Påbörjad</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Flera utdata</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Obekräftad</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekräftad</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation>Transaktioner</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>Levererat</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Mottaget</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Tillgång</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Nätverksavgift</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>Transaktions-ID</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>Visa i extern utforskare</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation>Mina anteckningar</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Syns bara för dig</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Flera utdata</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>Mina anteckningar</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Syns bara för dig</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Registrera ditt AMP-ID på</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Spara din återställningsfras på 12 ord</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Se till att skriva ner och spara din återställningsfras på 12 ord. Utan den går det inte att återfå åtkomsten till plånboken, och alla saldon går förlorade för gott.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Kom ihåg att alltid förvara en kopia säkert offline.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>BEKRÄFTA DINA ORD</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Välj rätt ord</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>BEKRÄFTA</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>Hoppsan!</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Du har valt fel ord</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>VISA MINA 12 ORD IGEN</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Förvara dina 12 ord på ett säkert ställe och visa dem inte för någon</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>FORTSÄTT</translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Vill du säkerhetskopiera plånboken?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Skydda dina tillgångar genom att spara återställningsfrasen på 12 ord, som kan återställa plånboken</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>INTE NU</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Vill du verkligen fortsätta utan att först göra en säkerhetskopia?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta rekommenderar starkt att du säkerhetskopierar plånboken innan du har något saldo i den, annars kan dina pengar gå förlorade för alltid</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>SÄKERHETSKOPIERA PLÅNBOKEN</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>HOPPA ÖVER TILLS VIDARE</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Vill du aktivera biometrisk autentisering?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Skydda dina nycklar genom att aktivera biometrisk autentisering</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Deskriptorer</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Den som har de här deskriptorerna kan se hela din transaktionshistorik och framtida aktivitet, men kan inte spendera dina pengar. Dela dem bara med plånböcker du litar på.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Nativ segwit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Inbäddad segwit</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Din återställningsfras på 12 ord är plånbokens säkerhetskopia. Skriv ner den och förvara den på ett säkert ställe, helst offline.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Din återställningsfras på 24 ord är plånbokens säkerhetskopia. Skriv ner den och förvara den på ett säkert ställe, helst offline.</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>Ord nr {}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Ange din återställningsfras</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 ord</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 ord</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Det gick inte att låsa upp plånboken. Försök igen.</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Lås upp plånboken</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Tryck för att låsa upp</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>LÅS UPP</translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Tryck på bakåt igen för att avsluta</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Pris per enhet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Orderbeloppet blev lägre än minimum efter delvis matchning, eller så finns det inga UTXO:er</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Det finns inte tillräckligt med UTXO:er för att täcka det begärda beloppet</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sälj</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Köp</translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation>Inga aktiva order</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Ansluter...</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation>PIN-uppgifterna för den här plånboken saknas.</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>Den sparade plånboken går inte längre att öppna.</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>Nyckelarkivet lämnade inte ut plånbokens nyckel: </translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>Den sparade återställningsfrasen är ogiltig.</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>Det gick inte att öppna plånboken</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>Återställa plånboken? Efteråt kan den bara återskapas med återställningsfrasen.</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>ÅTERSTÄLL PLÅNBOKEN</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>Visa den nu? Den som ser den kan ta plånbokens pengar.</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>Signera den här webbplatsens begäranden utan att fråga?</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>Skicka nu?</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>Ta bort plånboken från den här datorn? Efteråt kan den bara återskapas med återställningsfrasen.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Fortsätta?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>BEKRÄFTA</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>AVBRYT</translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation>Kopiera återställningsfras</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>Andra program kan läsa urklippet. Frasen ligger kvar där i 60 sekunder. Vill du kopiera den?</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>Det gick inte att spara plånboken på den här datorn. Kontrollera att systemets nyckelarkiv körs, eller skydda plånboken med en PIN-kod.</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>Biometrisk autentisering finns inte på den här enheten.</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>Det gick inte att spara nätverksvalet.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Utdata i JSON (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Ogiltig adress</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>Ogiltig sökväg eller avbrutet av användaren</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Ogiltig BIP21-adress</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>Kopiera deskriptor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>Deskriptorn kopieras till systemets urklipp och kan ligga kvar där, utom Corvantas kontroll, tills du rensar det.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: signatur krävs</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>Pendrel: anslutningsbegäran</translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation>Ordern kunde inte bekräftas. Kontrollera dina order.</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>En offline-order kan inte redigeras</translation>
    </message>
</context>
<context>
    <name>corvanta::app::Pegs</name>
    <message>
        <source>Peg-Out</source>
        <translation>Peg-Out</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>Peg-In</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Växla</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Fel adress</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>Ange ett giltigt belopp</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>Ange en giltig {}-adress</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Det gick inte att lägga till AMP-ID. Försök igen.</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>Ogiltig adress</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>Den här plånboken innehåller inget av den begärda tillgången</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>Välj en tillgång</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>Ange en adress</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>Ange ett belopp</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Ogiltigt belopp</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>Ange ett belopp större än noll</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Otillräckliga medel</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Utdata i JSON (*.json)</translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation> sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Saknas</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation>Jade bekräftade inte den här adressen</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Ogiltig BIP21-adress</translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
</context>
</TS>
