<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>Łączna wartość</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Zarejestruj AMP ID, aby handlować papierami wartościowymi</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Jeśli pominiesz ten krok, możesz to zrobić później, klikając ikonę „AMP ID” w wersji na komputer</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>SPRAWDZANIE...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>ZAREJESTROWANO</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ZAREJESTRUJ</translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation>Notowane papiery wartościowe</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Informacje o aktywie</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Domena emitenta</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestrujący</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Kwota w obiegu</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID aktywa</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Wygenerowano adres portfela papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Wygenerowano adres zwykłego portfela</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Adres odbiorczy</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Format adresu</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Zweryfikowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Zweryfikuj</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Skopiowano adres AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Skopiowano adres Liquid</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>Dane bez zaślepienia</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Dane zaślepione</translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Błąd wyceny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>Błąd wczytywania adresów</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Portfel</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Zewnętrzny</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykły</translation>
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
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Ukryj puste</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>Szczegóły adresu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Eksplorator</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Adres bez zaślepienia:</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID aktywa</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>Aktywo w eksploratorze</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Zaślepione</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Bez zaślepienia</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Liczba Tx:</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Zeskanuj kod QR w aplikacji Auth eID, aby się zalogować</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Otwórz aplikację Auth eID na telefonie.
2. Dotknij symbolu QR w aplikacji Auth eID.
3. Skieruj aparat na kod QR w tym polu.</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Nie masz aplikacji Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Zacznij tutaj</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>OTWÓRZ W PRZEGLĄDARCE</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Zarejestruj AMP ID, aby handlować papierami wartościowymi</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Jeśli pominiesz ten krok, możesz to zrobić później, klikając ikonę „AMP ID” w wersji na komputer</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>Precyzja</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Domena emitenta</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestrujący</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>Kwota w obiegu</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Pokaż w eksploratorze</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>otwórz w eksploratorze</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID aktywa</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation>Min. 30 dni</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Maks. 30 dni</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Zmiana 30 dni</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Wol. 30 dni</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>W wolnym obrocie</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Łącznie wyemitowano</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Kapitalizacja (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>Ukryj szczegóły</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Pokaż szczegóły</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>Emitent</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestrujący</translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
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
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Edytuj zlecenie</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Cena sprzedaży za jednostkę</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Cena kupna za jednostkę</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>Zezwolić programowi lokalnemu?</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>Program na tym komputerze prosi o dostęp do portfela: będzie mógł prosić o adresy odbiorcze i przygotowywać płatności do Twojego sprawdzenia.</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Program: %1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>Odcisk klucza (SHA-256, RSA %1-bitowy):</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>Zezwól tylko wtedy, gdy ten program został uruchomiony przez Ciebie i pokazuje ten sam odcisk.</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>ODMÓW</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>ZEZWÓL</translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation>Wczytane transakcje: {}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Błąd wczytywania transakcji: {}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Wczytywanie transakcji...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Wskaźnik wczytywania transakcji</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>Eksport transakcji</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Wyeksportowano transakcję</translation>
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
        <translation>Logo</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Witamy w Corvanta</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>Twoje klucze, Twoje monety, Twój handel</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Wykryto problemy z połączeniem. Sprawdź połączenie sieciowe i uruchom aplikację ponownie.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>UTWÓRZ NOWY PORTFEL</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTUJ PORTFEL</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Wybierz typ adresu</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Zwykły portfel</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Portfel z jednym podpisem</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Twój domyślny portfel: jego aktywa chroni jeden klucz, który kontrolujesz.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Portfel papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Portfel multisig 2 z 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Twój portfel papierów wartościowych, który może zawierać aktywa z ograniczoną zbywalnością, takie jak BMN czy CRVT, których transakcje emitent musi współpodpisać i zatwierdzić.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>WYGENERUJ</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Nie udało się odtworzyć portfela. Upewnij się, że słowa dokładnie odpowiadają Twojej frazie odzyskiwania.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Przewodnik szybkiego startu</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Kup Jade</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Podpisz, aby kontynuować</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Utwórz wyjście wymiany</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Podpisz transakcję wymiany</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Podpisz transakcję wymiany offline</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Zezwól na eksport głównego klucza zaślepiającego</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Podpisz transakcję</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Wprowadź kod PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Ważność</translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>AKCEPTUJĘ</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Sprawdź zlecenie z limitem</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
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
        <translation>3 dni</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Cena sprzedaży za jednostkę</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Cena kupna za jednostkę</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Łączna wartość sprzedaży:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Łączna kwota kupna:</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Ważność</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Typ podpisu</translation>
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
        <translation>Zlecenia online (zalecane):
- Nie są powiązane z konkretnymi UTXO (wydanie UTXO nie anuluje zleceń online).
- Mogą być realizowane częściowo, co czyni je bardziej elastycznymi.
- Kwota zlecenia może przekraczać dostępne saldo portfela.
- Pozwalają edytować cenę.
- Wymagają, aby aplikacja była otwarta, a komputer włączony.

Zlecenia offline:
- Są powiązane z konkretnymi UTXO (wydanie UTXO może anulować jedno lub więcej zleceń).
- Wymagają UTXO o dokładnej kwocie, więc mogą wymagać transakcji zasilającej i uiszczenia opłaty sieciowej.
- Kwota zlecenia nie może przekraczać dostępnego salda portfela.
- Nie pozwalają edytować ceny.
- Pozwalają, aby aplikacja była offline.</translation>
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
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>ZŁÓŻ ZLECENIE</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAKS.</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Zmiany sieci zaczną obowiązywać po ponownym uruchomieniu</translation>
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
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Zapisz 12-wyrazową frazę odzyskiwania</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Zapisz i przechowuj swoją 12-wyrazową frazę odzyskiwania. Bez niej nie da się przywrócić dostępu do portfela, a wszystkie środki zostaną bezpowrotnie utracone.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>POTWIERDŹ SŁOWA</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Wybierz właściwe słowo</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Potwierdź kopię zapasową, wykazując, że masz klucze dostępne offline</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>POTWIERDŹ</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Nie udało się odtworzyć portfela. Upewnij się, że słowa dokładnie odpowiadają Twojej frazie odzyskiwania.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>POKAŻ MOJE 12 SŁÓW PONOWNIE</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Zachowaj wszelką ostrożność, aby chronić i przechowywać frazę odzyskiwania portfela. Pozwoli Ci ona przywrócić portfel, jeśli zapomnisz kodu PIN lub zgubisz urządzenie. Nie udostępniaj jej nikomu.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Czy chcesz utworzyć kopię zapasową portfela?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Chroń swoje aktywa, zapisując 12-wyrazową frazę odzyskiwania, za pomocą której można przywrócić portfel</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Czy na pewno chcesz kontynuować bez utworzenia kopii zapasowej?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta zdecydowanie zaleca utworzenie kopii zapasowej portfela, zanim pojawią się w nim jakiekolwiek środki, w przeciwnym razie możesz je bezpowrotnie utracić</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>NA RAZIE POMIŃ</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>UTWÓRZ KOPIĘ ZAPASOWĄ</translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation>Salda:</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>Opłata sieciowa:</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>Odbiorcy:</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Zaimportuj transakcję lub wklej prywatną propozycję wymiany</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Wklej hash transakcji</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>Nieprawidłowy hash lub URL</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>IMPORTUJ PLIK</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Złożono zlecenie</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany AMP ID</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dwuetapowe</translation>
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
        <translation>Śledzenie ceny</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Błąd składania zlecenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Wybierz walutę</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Wyślij BTC na ten adres</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Kopiuj adres</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Ten peg-in nie zasiliłby Twojego portfela: jego adres odbiorczy nie należy do Ciebie. Nie wysyłaj na niego BTC.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Nie udało się sprawdzić, czy ten peg-in zasila Twój portfel. Nie wysyłaj na niego BTC; spróbuj ponownie później.</translation>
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
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Kurs przeliczenia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Wybrana stawka opłaty</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Zmień stawkę opłaty</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Stawka opłaty na następny blok</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Opłata sieci Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Link do eksploratora
(wpłata)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Link do eksploratora
(wypłata)</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>WŁĄCZ</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>WYŁĄCZ</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>WEJDŹ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Skasuj</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Zatwierdź</translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Wprowadź kod PIN</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Trwa to dłużej niż zwykle. Zamknij i ponownie otwórz aplikację, zanim spróbujesz jeszcze raz.</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Ustaw kod PIN (6–8 cyfr)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Potwierdź kod PIN</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>Włącz ochronę kodem PIN</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation>Ukryj PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Pokaż PIN</translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Propozycja wymiany</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Wygenerowano adres portfela papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Wygenerowano adres zwykłego portfela</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Adres odbiorczy</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Format adresu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Zweryfikuj</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Skopiowano adres AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Skopiowano adres Liquid</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Nie udało się dodać AMP ID lub użytkownik anulował operację</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Czy chcesz przesłać nowy AMP ID dla bieżącego portfela?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Żądanie zostało wysłane. Otwórz aplikację Authenticate eID i podpisz, aby dodać AMP ID.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>Przesłano AMP ID</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ZAKOŃCZ</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Wybierz środowisko</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Zmiany zaczną obowiązywać po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>PRZEŁĄCZ I ZAKOŃCZ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation>Wybierz wejścia</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Portfel:</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Adres/hash</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>Błąd wczytywania wejść</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Szczegóły wejść</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Wejścia transakcji:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Łączne kwoty:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Opłaty sieciowe będą widoczne na ekranie sprawdzania transakcji.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykły</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>Utwórz transakcję</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Lista wyjść</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Dodaj kolejne wyjścia</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>Potwierdź transakcję</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Opłata za bajt</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Rozmiar transakcji</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize z rabatem</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Opłata serwera</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Liczba wejść</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Liczba wyjść</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>EKSPORTUJ TX</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>ROZGŁOŚ</translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>Odlicz opłatę od wyjścia</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Aktywo opłaty</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Pokaż moją frazę odzyskiwania</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Ochrona kodem PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Eksportuj deskryptory do podglądu</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Często zadawane pytania</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>WERSJA: {}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Czy na pewno chcesz usunąć portfel?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Zanim przejdziesz dalej, upewnij się, że masz kopię zapasową portfela.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Urządzenie Jade</translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message>
        <source>VERSION: {}</source>
        <translation>WERSJA: {}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>Corvanta jest wolnym oprogramowaniem: poniższe licencje obejmują program i wszystkie zawarte w nim składniki.</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n licencja</numerusform>
            <numerusform>%n licencje</numerusform>
            <numerusform>%n licencji</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksportuj dziennik</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Eksportuj poprzedni dziennik</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>Nie udało się zapisać dziennika.</translation>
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
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>Serwer dostępu do sieci</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Własny serwer Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Pokaż serwery testnet</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Użyj proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Zakres 1–65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Użyj TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ZASTOSUJ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>Wyłączono kod PIN</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>Włączono kod PIN</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Chroń swój portfel</translation>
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
        <translation>Fraza odzyskiwania</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Kopiuj frazę odzyskiwania</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation>Niewystarczające saldo</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany AMP ID</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Błąd zlecenia</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Błąd wyceny zlecenia</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Aby zrealizować zlecenie częściowo, złóż zlecenie z limitem po cenie kupna/sprzedaży lub użyj zlecenia rynkowego.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>Otwórz listę</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>To aktywo ma ograniczenia krajowe</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Zablokowane kraje</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NIE POKAZUJ PONOWNIE</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Wykonaj następujące kroki w STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Ankieta ryzyka</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Zarejestruj AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Weryfikacja KYC może potrwać do 24 godzin</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktywne sesje</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Śledź cenę indeksu</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Nowa wersja aplikacji</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Niepotwierdzone transakcje</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Aktywne zlecenia</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Dostępna jest nowa wersja aplikacji: {}. Czy chcesz ją teraz pobrać?</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>Link do eksploratora</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>Brak transakcji</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Błąd wczytywania transakcji: {}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Otrzymano</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Potwierdzenia</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Wiele wyjść</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Oddano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Otrzymano</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Link do eksploratora
(dane zaślepione)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Link do eksploratora
(dane bez zaślepienia)</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Brak niepotwierdzonych transakcji</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>Niepodpisana transakcja (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>EKSPORTUJ PLIK</translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation>Łączna wartość</translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Deskryptory portfela</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Każdy, kto ma te deskryptory, widzi całą Twoją historię transakcji i przyszłą aktywność, ale nie może wydać Twoich środków. Udostępniaj je tylko zaufanym portfelom.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Natywny segwit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Zagnieżdżony segwit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Wprowadź frazę odzyskiwania</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 słów</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 słowa</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Wklej frazę odzyskiwania</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation>Słowo nr </translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Otrzymano</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>Brak historii transakcji</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Para handlowa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dwuetapowe</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Ważność</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Brak aktywnych zleceń</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Po częściowej realizacji kwota zlecenia spadła poniżej minimum lub brak UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Za mało UTXO, aby pokryć żądaną kwotę</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Usunąć zlecenie?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Stawka opłaty</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Własna stawka opłaty:</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Nowa opłata: %1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Rynki wymiany</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Natychmiastowa wymiana</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-In/Out</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Czy na pewno chcesz usunąć portfel?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>Odrzucono podpisanie transakcji</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Upewnij się, że Jade jest włączony</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Upewnij się, że urządzenie Jade jest podłączone</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Błąd edycji zlecenia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation>Lokalny Liquid</translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation>Testnet</translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation>Lokalny testnet</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>SPRÓBUJ PONOWNIE</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Stawka: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>Logo Corvanta</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Zmień środowisko</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Witamy w Corvanta</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>Corvanta to najprostszy sposób, by wysyłać, odbierać i wymieniać w sieci Liquid.</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Wykryto problemy z połączeniem. Sprawdź połączenie sieciowe i uruchom aplikację ponownie.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>UTWÓRZ NOWY PORTFEL</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>IMPORTUJ PORTFEL</translation>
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
        <translation>Wygeneruj adres</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Wybierz typ adresu</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Zwykły portfel</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Portfel z jednym podpisem</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Twój domyślny portfel: jego aktywa chroni jeden klucz, który kontrolujesz.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Portfel papierów wartościowych AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Portfel multisig 2 z 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Twój portfel papierów wartościowych, który może zawierać aktywa z ograniczoną zbywalnością, takie jak BMN czy CRVT, których transakcje emitent musi współpodpisać i zatwierdzić.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>WYGENERUJ</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Zapłać</translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Nie udało się odtworzyć portfela. Upewnij się, że słowa dokładnie odpowiadają Twojej frazie odzyskiwania.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Zaimportowano portfel na to urządzenie</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Niskie saldo</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>Wymiana została zaakceptowana, ale jej transakcja %1 nie dotarła jeszcze do portfela. Sprawdź transakcje, zanim ponownie dokonasz wymiany.</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>Otrzymujesz</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Zamień strony</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>Natychmiastowa wymiana</translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation>Oddajesz</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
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
        <translation>Corvanta potrzebuje dostępu do Bluetooth, aby łączyć się z portfelami sprzętowymi. Corvanta nie używa ani nie przechowuje danych o lokalizacji.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Więcej informacji</translation>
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
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ZAREJESTRUJ</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Podpisz, aby kontynuować</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Łączenie z JADE</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Wprowadź kod PIN na JADE</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>Corvanta potrzebuje głównego klucza zaślepiającego z Jade</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Aby wyświetlać salda i transakcje kont Liquid nawet 10 razy szybciej przy każdym logowaniu; jest on też niezbędny do korzystania z kont Liquid z jednym podpisem.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Podpisz transakcję na JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Ważność</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>Logowanie...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Włącz Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Przytrzymaj zielony przycisk na dole Jade, aż urządzenie się uruchomi</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Postępuj zgodnie z instrukcjami na Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Wybierz „Initialize”, a następnie utworzenie nowego portfela („New wallet”)</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>NADAJ UPRAWNIENIA BLUETOOTH</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade jest gotowy do pracy</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Podłącz urządzenie Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Zanim użyjesz Jade z Corvanta, zamknij Blockstream Green i inne programy, które mogą z niego korzystać.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Regulamin</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>AKCEPTUJĘ</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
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
        <translation>Siła nabywcza</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Łączna wartość sprzedaży:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Łączna kwota kupna:</translation>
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
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation>Cena sprzedaży za jednostkę</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Cena kupna za jednostkę</translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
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
        <translation>3 dni</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Ważność</translation>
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
        <translation>Start</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Aktywa</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Rynki</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Wymiana</translation>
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
        <translation>Emitent</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Agent rejestrujący</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>Min. 30 dni</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Maks. 30 dni</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatnia</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Zmiana 30 dni</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Wol. 30 dni</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Kapitalizacja (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>W wolnym obrocie</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Łącznie wyemitowano</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Informacje o aktywie</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation>Oddajesz</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation>Cena indeksu:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Ostatnia cena:</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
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
        <translation>Kup</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaj</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Zlecenie rynkowe</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Zlecenie z limitem</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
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
        <translation>Opłata stała</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Opłata serwera</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Ważność</translation>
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
        <translation>Cena</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>Otrzymujesz</translation>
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
        <translation>Kwota</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>Zlecenie z limitem</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Zlecenie rynkowe</translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation>Rynki</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Zlecenia</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Zarejestruj AMP ID na stronie:</translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation>Stablecoiny</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>Notowania AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Rynek tokenów</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAKS.</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Propozycja wymiany</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Błąd składania zlecenia</translation>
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
        <translation>Złożono zlecenie</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Typ zlecenia</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Dwuetapowe</translation>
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
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>Niezarejestrowany AMP ID</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Zarejestruj AMP ID na stronie</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Czy na pewno chcesz usunąć portfel?</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Błąd zlecenia</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Czy chcesz ustawić kod PIN, aby chronić portfel?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Chroń portfel kodem PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Ważność: %n sekunda</numerusform>
            <numerusform>Ważność: %n sekundy</numerusform>
            <numerusform>Ważność: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Żądanie połączenia</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>tylko do odczytu (tylko do podglądu)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Ta witryna widzi salda, aktywa i historię udostępnionych kont. Nie może wydawać ani podpisywać.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Uwaga dotycząca prywatności: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Udostępnienie dostępu tylko do podglądu (deskryptor/xpub i główny klucz zaślepiający Liquid) ujawnia tej witrynie całą przeszłą i przyszłą aktywność wybranych kont. Łącz się tylko z zaufanymi witrynami.</translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation>Rozgłoś</translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: wymagany podpis</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Brak nowych powiadomień</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>Minimalna kwota: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>Minimalna suma: {}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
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
        <translation>Anulowane</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzone</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Wygasłe</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>W mempoolu</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Zastąpione</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Konflikt transakcji</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Nie znaleziono transakcji</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>Unieważniony UTXO</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Zlecenie anulowane przez użytkownika</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Wymiana udana, transakcja potwierdzona</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Zlecenie wygasło</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Wymiana udana, transakcja w mempoolu</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>UTXO zlecenia offline zostało zastąpione przez inne zlecenie offline</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Błąd: transakcja wymiany została rozgłoszona, ale potwierdzono inną transakcję</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Błąd serwera: transakcja wymiany została rozgłoszona, ale jej obecny stan jest nieznany</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>UTXO zlecenia offline zostało wydane w innej transakcji</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Arkusz zleceń</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Cena indeksu:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Ostatnia cena:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Brak aktywnych zleceń kupna</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Brak aktywnych zleceń sprzedaży</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>Operacja anulowana: </translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>Nieprawidłowy typ pliku</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Nieprawidłowa wersja pliku</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Błąd składni pliku JSON</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Błąd struktury pliku</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Utwórz transakcję</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Odbiorca</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Sprawdź</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation>Nieprawidłowy adres</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>Komu zapłacić?</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Wybierz walutę</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Potwierdź transakcję</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Opłata za bajt</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize z rabatem</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Opłata serwera</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Liczba wejść</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Liczba wyjść</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>WYŚLIJ</translation>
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
        <translation>Kwota peg-in w BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Kwota peg-out w L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>Otrzymane L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>Otrzymane BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Kurs przeliczenia</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Zmień stawkę opłaty</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Adres BTC do peg-in</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Adres L-BTC do przekazania</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Adres odbiorczy L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Adres odbiorczy BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Wyślij BTC na ten adres</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Ten peg-in nie zasiliłby Twojego portfela: jego adres odbiorczy nie należy do Ciebie. Nie wysyłaj na niego BTC.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Nie udało się sprawdzić, czy ten peg-in zasila Twój portfel. Nie wysyłaj na niego BTC; spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Skopiowano adres Bitcoin</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Kurs przeliczenia: {}%</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>Kwoty do {} są wypłacane natychmiast, po 2 potwierdzeniach w sieci Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>Kwoty powyżej {} są uwalniane po 102 potwierdzeniach w sieci Bitcoin.</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>Saldo natychmiastowych wypłat w wysokości {} jest wspólne dla wszystkich użytkowników i może być niższe, gdy dotrze Twoja płatność.</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>Wyślij BTC na ten adres, aby otrzymać L-BTC w swoim portfelu.</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>Każda kwota powyżej minimum przechodzi peg-in, gdy tylko transakcja Bitcoin zostanie potwierdzona.</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>Natychmiastowe peg-iny są obecnie niedostępne.</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>Twoje L-BTC zostaną uwolnione po 102 potwierdzeniach w sieci Bitcoin.</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>Minimalna kwota: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>Kod PIN jest za krótki</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>Kody PIN nie są zgodne</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Nieprawidłowy kod PIN. Pozostały dwie próby.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Nieprawidłowy kod PIN. Pozostała ostatnia próba.
Jeśli się nie powiedzie, portfel zostanie usunięty i będzie można go odzyskać tylko za pomocą frazy odzyskiwania.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Uwierzytelnianie biometryczne nie powiodło się</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Błąd ustawiania nowego kodu PIN – błąd frazy odzyskiwania</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Błąd ustawiania nowego kodu PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Trwa to dłużej niż zwykle. Zamknij i ponownie otwórz aplikację, zanim spróbujesz jeszcze raz.</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>Wyłącz ochronę kodem PIN</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Wprowadź kod PIN</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>Chroń swój portfel</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Ustaw kod PIN (6–8 cyfr)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Potwierdź kod PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Trwa to dłużej niż zwykle. Zamknij i ponownie otwórz aplikację, zanim spróbujesz jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>Portfel jest chroniony</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>Dodano kod PIN</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Czy chcesz ustawić kod PIN, aby chronić portfel?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Chroń portfel kodem PIN</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>Nie udało się wczytać biblioteki corvanta_client</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>Nie udało się uruchomić klienta: %1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>Wczytywanie portfela...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Wycena wygasła</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>Czas na podpisanie wymiany upłynął. Zacznij od nowa, aby uzyskać aktualne wyceny.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>Zarejestruj AMP ID w ROZi za pomocą Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>Aby zarejestrować AMP ID w ROZi, potrzebujesz aplikacji Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Nie masz aplikacji Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Zacznij tutaj</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ZAREJESTRUJ</translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Nie udało się dodać AMP ID. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>Przesłano AMP ID</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Czy chcesz przesłać nowy AMP ID dla bieżącego portfela?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation>Wybierz środowisko</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ZAMKNIJ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>PRZEŁĄCZ I ZAKOŃCZ</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Pokaż moją frazę odzyskiwania</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Ochrona kodem PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Eksportuj deskryptory do podglądu</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Usuń portfel</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>WERSJA: {}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Własny serwer Electrum</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Zakres 1–65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Użyj TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ZASTOSUJ</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>Brak walut</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Czy na pewno chcesz usunąć portfel?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Zanim przejdziesz dalej, upewnij się, że masz kopię zapasową portfela.</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>WERSJA: {}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Dzienniki</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksportuj dziennik</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Eksportuj poprzedni dziennik</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>Dostęp do sieci</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Serwer dostępu do sieci</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Własny serwer Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Pokaż serwery testnet</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Użyj proxy</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Zakres 1–65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Zmiany sieci zaczną obowiązywać po ponownym uruchomieniu</translation>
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
        <translation>Fraza odzyskiwania</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Kopiuj frazę odzyskiwania</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Skanuj kod QR</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Wklej ze schowka</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>Nieznana kwota</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Zablokowane kraje</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>To aktywo ma ograniczenia krajowe</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Zablokowane kraje</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>NIE POKAZUJ PONOWNIE</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>OTWÓRZ W PRZEGLĄDARCE</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Załóż konto w STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Musisz przejść weryfikację KYC</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Prześlij AMP ID przez portal STOKR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Wykonaj następujące kroki w STOKR:</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Weryfikacja KYC może potrwać do 24 godzin</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>ZAREJESTRUJ SIĘ W STOKR</translation>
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
        <translation>Ankieta ryzyka</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Zarejestruj AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Numer identyfikacji podatkowej</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Zamień strony</translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation>Oddajesz</translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation>Brak aktywnych zleceń kupna</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Brak aktywnych zleceń sprzedaży</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Sprzedaż</translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation>Otrzymujesz</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Saldo: nieznane</translation>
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
        <translation>Corvanta wygeneruje adres peg-in, na który wyślesz BTC</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>Sugerowane opłaty</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Twoja transakcja peg-out zostanie rozgłoszona w sieci Bitcoin dopiero wtedy, gdy wybrana opłata sieciowa wystarczy, by górnicy ją przetworzyli i umieścili w bloku.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Twój portfel Corvanta automatycznie wygeneruje adres L-BTC, na który otrzymasz kwotę peg-in</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>MAKS.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n WEJŚCIE</numerusform>
            <numerusform>%n WEJŚCIA</numerusform>
            <numerusform>%n WEJŚĆ</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>WYBIERZ WEJŚCIA</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktywne sesje</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Aktywne sesje:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Rozłącz wszystkie</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Brak aktywnych sesji</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: wymagany podpis</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Czy chcesz połączyć się z tą witryną?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Witryna:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Opłata sieciowa:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>tylko do odczytu (tylko do podglądu)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Ta witryna widzi salda, aktywa i historię udostępnionych kont. Nie może wydawać ani podpisywać.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Uwaga dotycząca prywatności: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Udostępnienie dostępu tylko do podglądu (deskryptor/xpub i główny klucz zaślepiający Liquid) ujawnia tej witrynie całą przeszłą i przyszłą aktywność wybranych kont. Łącz się tylko z zaufanymi witrynami.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Ważność: %n sekunda</numerusform>
            <numerusform>Ważność: %n sekundy</numerusform>
            <numerusform>Ważność: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Rozgłoś</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[lokalny]</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Autopodpisywanie</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Aktywne sesje</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Brak aktywnych sesji</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Rozłącz wszystkie</translation>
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
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Otrzymano</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Wymiana</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzna</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznana</translation>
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
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończona</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Rozpoczęta</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Wiele wyjść</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Niepotwierdzona</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzona</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation>Transakcje</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>Oddano</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Otrzymano</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aktywo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Opłata sieciowa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID transakcji</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>Pokaż w eksploratorze</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation>Moje notatki</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Widoczne tylko dla Ciebie</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Wiele wyjść</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>Moje notatki</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Widoczne tylko dla Ciebie</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Zarejestruj AMP ID na stronie</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Zapisz 12-wyrazową frazę odzyskiwania</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Zapisz i przechowuj swoją 12-wyrazową frazę odzyskiwania. Bez niej nie da się przywrócić dostępu do portfela, a wszystkie środki zostaną bezpowrotnie utracone.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Pamiętaj, aby zawsze przechowywać kopię w bezpiecznym miejscu offline.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>POTWIERDŹ SŁOWA</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Wybierz właściwe słowo</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>POTWIERDŹ</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Wybrano niewłaściwe słowa</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>PONÓW</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>POKAŻ MOJE 12 SŁÓW PONOWNIE</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Przechowuj swoje 12 słów w bezpiecznym miejscu i nikomu ich nie pokazuj</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>DALEJ</translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Czy chcesz utworzyć kopię zapasową portfela?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Chroń swoje aktywa, zapisując 12-wyrazową frazę odzyskiwania, za pomocą której można przywrócić portfel</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>NIE TERAZ</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Czy na pewno chcesz kontynuować bez utworzenia kopii zapasowej?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta zdecydowanie zaleca utworzenie kopii zapasowej portfela, zanim pojawią się w nim jakiekolwiek środki, w przeciwnym razie możesz je bezpowrotnie utracić</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>UTWÓRZ KOPIĘ ZAPASOWĄ</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>NA RAZIE POMIŃ</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Czy chcesz włączyć uwierzytelnianie biometryczne?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Chroń swoje klucze, włączając uwierzytelnianie biometryczne</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Deskryptory portfela</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Każdy, kto ma te deskryptory, widzi całą Twoją historię transakcji i przyszłą aktywność, ale nie może wydać Twoich środków. Udostępniaj je tylko zaufanym portfelom.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Natywny segwit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Zagnieżdżony segwit</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Twoja 12-wyrazowa fraza odzyskiwania to kopia zapasowa portfela. Zapisz ją i przechowuj w bezpiecznym miejscu, najlepiej offline.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Twoja 24-wyrazowa fraza odzyskiwania to kopia zapasowa portfela. Zapisz ją i przechowuj w bezpiecznym miejscu, najlepiej offline.</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>Słowo nr {}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Wpisz frazę odzyskiwania</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 słów</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 słowa</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Nie udało się odblokować portfela. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Odblokuj portfel</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Dotknij, aby odblokować</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ODBLOKUJ</translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Naciśnij „Wstecz” ponownie, aby wyjść</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Cena za jednostkę</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>Po częściowej realizacji kwota zlecenia spadła poniżej minimum lub brak UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Za mało UTXO, aby pokryć żądaną kwotę</translation>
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
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation>Brak aktywnych zleceń</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation>Brak danych kodu PIN tego portfela.</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>Zapisanego portfela nie można już otworzyć.</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>Magazyn kluczy nie wydał klucza portfela: </translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>Zapisana fraza odzyskiwania jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>Nie udało się otworzyć portfela</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>Zresetować portfel? Potem będzie można go odzyskać tylko za pomocą frazy odzyskiwania.</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>ZRESETUJ PORTFEL</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>SPRÓBUJ PONOWNIE</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>Pokazać ją teraz? Każdy, kto ją zobaczy, może zabrać środki z portfela.</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>Podpisywać żądania tej witryny bez pytania?</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>Wysłać teraz?</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>Usunąć portfel z tego komputera? Potem będzie można go odzyskać tylko za pomocą frazy odzyskiwania.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Kontynuować?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>POTWIERDŹ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANULUJ</translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation>Kopiuj frazę odzyskiwania</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>Inne programy mogą odczytać schowek. Fraza pozostanie w nim przez 60 sekund. Skopiować ją?</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>Nie udało się zapisać portfela na tym komputerze. Sprawdź, czy systemowy magazyn kluczy działa, lub chroń portfel kodem PIN.</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>Uwierzytelnianie biometryczne nie jest dostępne na tym urządzeniu.</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>Nie udało się zapisać wybranej sieci.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Wyjścia w JSON (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Nieprawidłowy adres</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>Nieprawidłowa ścieżka lub anulowano przez użytkownika</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Nieprawidłowy adres BIP21</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>Kopiuj deskryptor</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>Deskryptor zostanie skopiowany do schowka systemowego i może tam pozostać poza kontrolą Corvanta, dopóki go nie wyczyścisz.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: wymagany podpis</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>Pendrel: żądanie połączenia</translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation>Nie udało się potwierdzić zlecenia. Sprawdź swoje zlecenia.</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>Zlecenia offline nie można edytować</translation>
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
        <translation>Wymień</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Błędny adres</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>Wprowadź prawidłową kwotę</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>Wprowadź prawidłowy adres {}</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Nie udało się dodać AMP ID. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>Nieprawidłowy adres</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>Ten portfel nie zawiera żądanego aktywa</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>Wybierz aktywo</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>Wprowadź adres</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>Wprowadź kwotę</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Nieprawidłowa kwota</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>Wprowadź kwotę większą od zera</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Niewystarczające środki</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Wyjścia w JSON (*.json)</translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation> sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation>Jade nie potwierdził tego adresu</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Nieprawidłowy adres BIP21</translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
</context>
</TS>
