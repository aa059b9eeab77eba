<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>کل مالیت</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سیکیورٹیز کی ٹریڈنگ کے لیے اپنی AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>اگر آپ یہ مرحلہ چھوڑ دیں تو بعد میں ڈیسک ٹاپ پر AMP ID کے آئیکن کو دبا کر یہ کر سکتے ہیں</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>جانچ ہو رہی ہے...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>رجسٹرڈ</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>رجسٹر کریں</translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation>لسٹڈ سیکیورٹیز</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>تبادلہ کریں</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>اثاثے کی معلومات</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>جاری کنندہ کا ڈومین</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>اعشاری درستگی</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>گردش میں مقدار</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>اثاثہ ID</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>ایڈریس بنائیں</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>‏AMP سیکیورٹیز والیٹ کا ایڈریس بن گیا</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>عام والیٹ کا ایڈریس بن گیا</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>وصولی کا ایڈریس</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>ایڈریس فارمیٹ</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>توثیق شدہ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>توثیق کریں</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>‏AMP ایڈریس کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>‏Liquid ایڈریس کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>غیر پوشیدہ ڈیٹا</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>پوشیدہ ڈیٹا</translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>کوٹیشن میں خرابی</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>ایڈریس لوڈ کرنے میں خرابی</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>والیٹ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>انڈیکس</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ایڈریس</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>اندرونی</translation>
    </message>
    <message>
        <source>External</source>
        <translation>بیرونی</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>متعدد</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>فلٹرز</translation>
    </message>
    <message>
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>سب دکھائیں</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>خالی چھپائیں</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>ایڈریس کی تفصیلات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>ایڈریس:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>ایکسپلورر</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>غیر پوشیدہ ایڈریس:</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>اثاثہ ID</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>تفصیلات</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>ایکسپلورر میں اثاثہ</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>ٹرانزیکشن</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>پوشیدہ</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>غیر پوشیدہ</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>ٹرانزیکشنز کی تعداد:</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>لاگ اِن کے لیے Auth eID ایپ میں QR کوڈ اسکین کریں</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1۔ اپنے موبائل فون پر Auth eID ایپ کھولیں۔
2۔ Auth eID ایپ میں QR کے نشان کو تھپتھپائیں۔
3۔ کیمرہ اس خانے میں موجود QR کوڈ کی طرف کریں۔</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>‏Auth eID ایپ نہیں ہے؟ </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>یہاں سے شروع کریں</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>براؤزر میں کھولیں</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سیکیورٹیز کی ٹریڈنگ کے لیے اپنی AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>اگر آپ یہ مرحلہ چھوڑ دیں تو بعد میں ڈیسک ٹاپ پر AMP ID کے آئیکن کو دبا کر یہ کر سکتے ہیں</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>اعشاری درستگی</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>جاری کنندہ کا ڈومین</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>گردش میں مقدار</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>ایکسپلورر میں دیکھیں</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>ایکسپلورر میں کھولیں</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>اثاثہ ID</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>تبادلہ کریں</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation>30 دن کم ترین</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 دن بلند ترین</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخری قیمت</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 دن تبدیلی</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 دن حجم</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>فری فلوٹ</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>کل فلوٹ</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>مارکیٹ کیپ (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>تفصیلات چھپائیں</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>تفصیلات دکھائیں</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>جاری کنندہ</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DContentDialogTitle</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>آرڈر میں ترمیم</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>فی یونٹ فروخت کی قیمت</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>فی یونٹ خرید کی قیمت</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>مقامی پروگرام کو اجازت دیں؟</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>اس کمپیوٹر پر ایک پروگرام والیٹ استعمال کرنے کی اجازت مانگ رہا ہے: یہ وصولی کے ایڈریس مانگ سکتا ہے اور ادائیگیاں تیار کر سکتا ہے جن کا آپ جائزہ لیں گے۔</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>پروگرام: %1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>کلید کا فنگر پرنٹ (SHA-256، %1-bit RSA):</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>اجازت صرف اسی صورت میں دیں جب یہ پروگرام آپ نے خود شروع کیا ہو اور یہ وہی فنگر پرنٹ دکھائے۔</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>مسترد کریں</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>اجازت دیں</translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation>‏CSV ایکسپورٹ کریں</translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation>‏CSV ایکسپورٹ کریں</translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation>لوڈ شدہ ٹرانزیکشنز: {}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>ٹرانزیکشنز لوڈ کرنے میں خرابی: {}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>ٹرانزیکشنز لوڈ ہو رہی ہیں...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>ٹرانزیکشنز لوڈ ہونے کا اشارہ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>ٹرانزیکشن ایکسپورٹ</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>ٹرانزیکشن ایکسپورٹ ہو گئی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DFirstLaunch</name>
    <message>
        <source>Logo</source>
        <translation>لوگو</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>‏Corvanta میں خوش آمدید</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>آپ کی کلیدیں، آپ کے کوائنز، آپ کی ٹریڈز</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>کنکشن میں مسئلہ ہے۔ اپنا نیٹ ورک کنکشن چیک کریں اور ایپ دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>نیا والیٹ بنائیں</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>والیٹ امپورٹ کریں</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>نیٹ ورک</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>ایڈریس بنائیں</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>ایڈریس کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>عام والیٹ</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>سنگل دستخط والیٹ</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>آپ کا بنیادی والیٹ، جس کے اثاثے آپ کے کنٹرول میں ایک کلید سے محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>‏AMP سیکیورٹیز والیٹ</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2 میں سے 2 ملٹی سگنیچر والیٹ</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>آپ کا سیکیورٹیز والیٹ، جس میں BMN یا CRVT جیسے منتقلی پر پابندی والے اثاثے ہو سکتے ہیں، جن کی ٹرانزیکشنز پر جاری کنندہ کا مشترکہ دستخط اور منظوری ضروری ہے۔</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>بنائیں</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>معذرت!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>آپ کا والیٹ دوبارہ نہیں بن سکا۔ براہ کرم یقینی بنائیں کہ الفاظ آپ کے ریکوری فریز سے بالکل مطابقت رکھتے ہیں۔</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>فوری آغاز گائیڈ</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>‏Jade حاصل کریں</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>جاری رکھنے کے لیے براہ کرم دستخط کریں</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>تبادلے کا آؤٹ پٹ بنایا جا رہا ہے</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>تبادلے کی ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>آف لائن تبادلے کی ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>براہ کرم ماسٹر بلائنڈنگ کلید کی ایکسپورٹ کی اجازت دیں</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>براہ کرم ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>براہ کرم PIN درج کریں</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>غیر فعال</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>میں متفق ہوں</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>لائسنس</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>لمٹ آرڈر کا جائزہ</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>لامحدود</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 گھنٹہ</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 گھنٹے</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 گھنٹے</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 گھنٹے</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 دن</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 دن</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 دن</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>فی یونٹ فروخت کی قیمت</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>فی یونٹ خرید کی قیمت</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>فروخت کی کل مالیت:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>خرید کی کل رقم:</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>دستخط کی قسم</translation>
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
        <translation>آن لائن آرڈرز (تجویز کردہ):
- مخصوص UTXOs سے بندھے نہیں ہوتے (UTXOs خرچ کرنے سے آن لائن آرڈرز منسوخ نہیں ہوتے)۔
- جزوی طور پر مکمل ہو سکتے ہیں، اس لیے زیادہ لچکدار ہیں۔
- آرڈر کی رقم والیٹ کے دستیاب بیلنس سے زیادہ ہو سکتی ہے۔
- قیمت میں ترمیم کی جا سکتی ہے۔
- ایپ کا کھلا رہنا اور کمپیوٹر کا چلتے رہنا ضروری ہے۔

آف لائن آرڈرز:
- مخصوص UTXOs سے بندھے ہوتے ہیں (UTXOs خرچ کرنے سے ایک یا زیادہ آرڈرز منسوخ ہو سکتے ہیں)۔
- بالکل درست رقم کا UTXO ضروری ہے، اس لیے فنڈنگ ٹرانزیکشن اور نیٹ ورک فیس کی ادائیگی درکار ہو سکتی ہے۔
- آرڈر کی رقم والیٹ کے دستیاب بیلنس سے زیادہ نہیں ہو سکتی۔
- قیمت میں ترمیم نہیں کی جا سکتی۔
- ایپ آف لائن رہ سکتی ہے۔</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>جمع کرائیں</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>تمام</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>نیٹ ورک کی تبدیلیاں دوبارہ شروع کرنے پر لاگو ہوں گی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DNetworkAccessOnboarding</name>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک رسائی</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>اپنا 12 الفاظ کا ریکوری فریز محفوظ کریں</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>براہ کرم اپنا 12 الفاظ کا ریکوری فریز لازماً لکھ کر محفوظ کر لیں۔ ریکوری فریز کے بغیر آپ کے والیٹ تک رسائی بحال کرنے کا کوئی طریقہ نہیں، اور تمام بیلنس ہمیشہ کے لیے ضائع ہو جائیں گے۔</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>اپنے الفاظ کی تصدیق کریں</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>درست لفظ منتخب کریں</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>ثابت کر کے اپنے بیک اپ کی تصدیق کریں کہ آپ کی کلیدیں آف لائن محفوظ ہیں</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تصدیق کریں</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>معذرت!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>آپ کا والیٹ دوبارہ نہیں بن سکا۔ براہ کرم یقینی بنائیں کہ الفاظ آپ کے ریکوری فریز سے بالکل مطابقت رکھتے ہیں۔</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>میرے 12 الفاظ دوبارہ دکھائیں</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>کامیابی!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>براہ کرم اپنے والیٹ کے ریکوری فریز کی حفاظت میں پوری احتیاط کریں۔ PIN بھول جانے یا ڈیوائس گم ہو جانے کی صورت میں اسی سے آپ اپنا والیٹ بحال کر سکیں گے۔ اسے کسی کے ساتھ شیئر نہ کریں۔</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>کیا آپ اپنے والیٹ کا بیک اپ لینا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>12 الفاظ کا ریکوری فریز محفوظ کر کے اپنے اثاثوں کی حفاظت کریں، اسی سے آپ کا والیٹ بحال ہو سکتا ہے</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>کیا آپ واقعی بیک اپ لیے بغیر جاری رکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>‏Corvanta سختی سے تجویز کرتا ہے کہ والیٹ میں کوئی بیلنس رکھنے سے پہلے اس کا بیک اپ لے لیں، ورنہ آپ کے فنڈز ہمیشہ کے لیے ضائع ہو سکتے ہیں</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>فی الحال چھوڑیں</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>میرے والیٹ کا بیک اپ لیں</translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation>بیلنس:</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>نیٹ ورک فیس:</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>وصول کنندگان:</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>ٹرانزیکشن امپورٹ کریں یا نجی تبادلے کی پیشکش پیسٹ کریں</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>ٹرانزیکشن ہیش پیسٹ کریں</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>پیسٹ کریں</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>غلط ہیش یا URL</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>فائل امپورٹ کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>آرڈر جمع ہو گیا</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>دو مرحلہ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>قیمت کی پیروی</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>آرڈر جمع کرانے میں خرابی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>پیسٹ کریں</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>کرنسی منتخب کریں</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>اس ایڈریس پر BTC بھیجیں</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>ایڈریس بنائیں</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>ایڈریس کاپی کریں</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>یہ پیگ اِن آپ کے والیٹ میں رقم نہیں بھیجے گا: اس کا وصولی کا ایڈریس آپ کا نہیں ہے۔ اس کے لیے BTC نہ بھیجیں۔</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>یہ جانچا نہیں جا سکا کہ یہ پیگ اِن آپ کے والیٹ میں رقم بھیجے گا۔ اس کے لیے BTC نہ بھیجیں؛ بعد میں دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>DPegPopup</name>
    <message>
        <source>Peg-In</source>
        <translation>پیگ اِن</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>پیگ آؤٹ</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>تبادلے کی شرح</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>اسٹیٹس</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>منتخب فیس ریٹ</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>فیس ریٹ تبدیل کریں</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>اگلے بلاک کا فیس ریٹ</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>‏Bitcoin نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>ایکسپلورر کا لنک
(جمع)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>ایکسپلورر کا لنک
(ادائیگی)</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>فعال کریں</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>غیر فعال</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ان لاک</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>مٹائیں</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>درج کریں</translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>اپنا والیٹ ان لاک کریں</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>اپنا PIN درج کریں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>اس میں معمول سے زیادہ وقت لگ رہا ہے۔ دوبارہ کوشش سے پہلے ایپ بند کر کے پھر کھولیں۔</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>اپنا PIN مقرر کریں (6 تا 8 ہندسے)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>اپنے PIN کی تصدیق کریں</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>‏PIN تحفظ فعال کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation>‏PIN چھپائیں</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>‏PIN دکھائیں</translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>تبادلے کی پیشکش</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>ایڈریس بنائیں</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>‏AMP سیکیورٹیز والیٹ کا ایڈریس بن گیا</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>عام والیٹ کا ایڈریس بن گیا</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>وصولی کا ایڈریس</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>ایڈریس فارمیٹ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>توثیق کریں</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>‏AMP ایڈریس کاپی ہو گیا</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>‏Liquid ایڈریس کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>‏AMP ID شامل نہیں ہو سکی یا صارف نے منسوخ کر دی</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>کیا آپ موجودہ والیٹ کے لیے نئی AMP ID جمع کرانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>درخواست بھیج دی گئی ہے۔ اپنی AMP ID شامل کرنے کے لیے براہ کرم Authenticate eID ایپ کھول کر دستخط کریں۔</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>‏AMP ID جمع ہو گئی</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>مکمل</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>ماحول منتخب کریں</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>تبدیلیاں ایپ دوبارہ شروع کرنے کے بعد لاگو ہوں گی۔</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>تبدیل کر کے باہر نکلیں</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation>ان پٹس منتخب کریں</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>والیٹ:</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>ایڈریس/ہیش</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>ان پٹس لوڈ کرنے میں خرابی</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>ان پٹس کی تفصیلات</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>ٹرانزیکشن ان پٹس:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>کل رقوم:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>نیٹ ورک فیس ٹرانزیکشن کے جائزے کی اسکرین پر نظر آئے گی۔</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عام</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>ٹرانزیکشن بنائیں</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ایڈریس</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>آؤٹ پٹس کی فہرست</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>مزید آؤٹ پٹس شامل کریں</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>جائزہ لیں</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>ٹرانزیکشن کی تصدیق</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>فی بائٹ فیس</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>ٹرانزیکشن کا سائز</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>رعایتی vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>سرور فیس</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>ان پٹس کی تعداد</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>آؤٹ پٹس کی تعداد</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>ایکسپورٹ کریں</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>براڈکاسٹ کریں</translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation>ہٹائیں</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>فیس آؤٹ پٹ سے منہا کریں</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>فیس کا اثاثہ</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>میرا ریکوری فریز دکھائیں</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>‏PIN تحفظ</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>صرف دیکھنے والے ڈسکرپٹرز ایکسپورٹ</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک رسائی</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>عمومی سوالات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>ورژن: {}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>لائسنس</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>پرائیویسی پالیسی</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>کیا آپ واقعی والیٹ حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>آگے بڑھنے سے پہلے براہ کرم یقینی بنائیں کہ آپ نے والیٹ کا بیک اپ لے لیا ہے۔</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>‏Jade ڈیوائس</translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message>
        <source>VERSION: {}</source>
        <translation>ورژن: {}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>‏Corvanta مفت (آزاد) سافٹ ویئر ہے: نیچے دیے گئے لائسنس پروگرام اور اس کے ہر جزو پر لاگو ہوتے ہیں۔</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n لائسنس</numerusform>
            <numerusform>%n لائسنس</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>لاگ ایکسپورٹ کریں</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>پچھلا لاگ ایکسپورٹ کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>لاگ محفوظ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccess</name>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک رسائی</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>نیٹ ورک رسائی سرور</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پراکسی</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>ذاتی Electrum سرور</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>ٹیسٹ نیٹ سرورز دکھائیں</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>پراکسی استعمال کریں</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>حد 1 تا 65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>ہوسٹ نیم</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>‏TLS استعمال کریں</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>لاگو کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>‏PIN غیر فعال ہو گیا</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>‏PIN فعال ہو گیا</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>والیٹ کی حفاظت کریں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>DSettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>ریکوری فریز</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>ریکوری فریز کاپی کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation>ناکافی بیلنس</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>آرڈر میں خرابی</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>آرڈر کوٹیشن میں خرابی</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>دستیاب</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>جزوی تکمیل کے لیے براہ کرم خرید/فروخت کی قیمت پر لمٹ آرڈر لگائیں، یا مارکیٹ آرڈر استعمال کریں۔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>فہرست کھولیں</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>اس اثاثے پر ملکی پابندیاں ہیں</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>ممنوعہ ممالک</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>دوبارہ نہ دکھائیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>‏STOKR پر رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>براہ کرم STOKR پر درج ذیل مراحل مکمل کریں:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>شناخت کی تصدیق (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>رسک سوالنامہ</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>اپنی AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>ٹیکس نمبر</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>شناخت کی تصدیق (KYC) میں 24 گھنٹے تک لگ سکتے ہیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>‏STOKR پر رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>فعال سیشنز</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>انڈیکس قیمت کی پیروی کریں</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>ایپ کا نیا ورژن</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>غیر تصدیق شدہ ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>فعال آرڈرز</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>ایپ کا نیا ورژن دستیاب ہے: {}۔ کیا آپ اسے ابھی ڈاؤن لوڈ کرنا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>ایکسپلورر کا لنک</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>کوئی ٹرانزیکشن نہیں</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>ٹرانزیکشنز لوڈ کرنے میں خرابی: {}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ارسال شدہ</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>تصدیقات</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>متعدد آؤٹ پٹس</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>اسٹیٹس</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>ایکسپلورر کا لنک
(پوشیدہ ڈیٹا)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>ایکسپلورر کا لنک
(غیر پوشیدہ ڈیٹا)</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>کوئی غیر تصدیق شدہ ٹرانزیکشن نہیں</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>بغیر دستخط ٹرانزیکشن (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>فائل ایکسپورٹ کریں</translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation>کل مالیت</translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>والیٹ ڈسکرپٹرز</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>جس کے پاس بھی یہ ڈسکرپٹرز ہوں وہ آپ کی مکمل ٹرانزیکشن ہسٹری اور آئندہ سرگرمی دیکھ سکتا ہے، مگر آپ کے فنڈز خرچ نہیں کر سکتا۔ انہیں صرف ان والیٹس کے ساتھ شیئر کریں جن پر آپ کو بھروسا ہو۔</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Native SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Nested SegWit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>اپنا ریکوری فریز درج کریں</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 الفاظ</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 الفاظ</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>ریکوری فریز پیسٹ کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation>لفظ نمبر </translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>قسم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ارسال شدہ</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>اسٹیٹس</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>ٹرانزیکشن ہسٹری خالی ہے</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>کنیکٹ ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>ٹریڈنگ پیئر</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>دو مرحلہ</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>مدت</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>کوئی فعال آرڈر نہیں</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>کنیکٹ ہو رہا ہے...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>جزوی تکمیل کے بعد آرڈر کی رقم کم از کم حد سے کم رہ گئی، یا کوئی UTXO نہیں</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>مطلوبہ رقم کے لیے UTXOs ناکافی ہیں</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>آرڈر حذف کریں؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>فیس ریٹ</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>اپنی مرضی کا فیس ریٹ:</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>نئی فیس: %1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>ہوم</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>تبادلہ مارکیٹس</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>فوری تبادلہ</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>پیگ اِن/آؤٹ</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>ایڈریسز</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>کیا آپ واقعی والیٹ حذف کرنا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>ٹرانزیکشن پر دستخط مسترد ہو گئے</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>براہ کرم یقینی بنائیں کہ آپ کا Jade آن ہے</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>براہ کرم یقینی بنائیں کہ آپ کی Jade ڈیوائس منسلک ہے</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
</context>
<context>
    <name>EditOrderErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>آرڈر میں ترمیم کی خرابی</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation>مقامی Liquid</translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation>ٹیسٹ نیٹ</translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation>مقامی ٹیسٹ نیٹ</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>فیس ریٹ: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>نیٹ ورک</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>‏Corvanta کا لوگو</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>ماحول تبدیل کریں</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>‏Corvanta میں خوش آمدید</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>‏Liquid نیٹ ورک پر بھیجنے، وصول کرنے اور تبادلے کا آسان ترین طریقہ Corvanta ہے۔</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>کنکشن میں مسئلہ ہے۔ اپنا نیٹ ورک کنکشن چیک کریں اور ایپ دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>نیا والیٹ بنائیں</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>والیٹ امپورٹ کریں</translation>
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
        <translation>ایڈریس بنائیں</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>ایڈریس کی قسم منتخب کریں</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>عام والیٹ</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>سنگل دستخط والیٹ</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>آپ کا بنیادی والیٹ، جس کے اثاثے آپ کے کنٹرول میں ایک کلید سے محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>‏AMP سیکیورٹیز والیٹ</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2 میں سے 2 ملٹی سگنیچر والیٹ</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>آپ کا سیکیورٹیز والیٹ، جس میں BMN یا CRVT جیسے منتقلی پر پابندی والے اثاثے ہو سکتے ہیں، جن کی ٹرانزیکشنز پر جاری کنندہ کا مشترکہ دستخط اور منظوری ضروری ہے۔</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>بنائیں</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>اسکین</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>ادائیگی</translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>معذرت!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>آپ کا والیٹ دوبارہ نہیں بن سکا۔ براہ کرم یقینی بنائیں کہ الفاظ آپ کے ریکوری فریز سے بالکل مطابقت رکھتے ہیں۔</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>کامیابی!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>آپ کا والیٹ اس ڈیوائس پر امپورٹ ہو گیا</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>کم بیلنس</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>تبادلہ کریں</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>تبادلہ قبول ہو گیا، لیکن اس کی ٹرانزیکشن %1 ابھی والیٹ تک نہیں پہنچی۔ دوبارہ تبادلہ کرنے سے پہلے اپنی ٹرانزیکشنز چیک کریں۔</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>آپ کو ملے گا</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>رخ بدلیں</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>فوری تبادلہ</translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation>آپ دیں گے</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>ناکافی فنڈز</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>دستیاب</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>درکار</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermission</name>
    <message>
        <source>Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.</source>
        <translation>ہارڈویئر والیٹس سے منسلک ہونے کے لیے Corvanta کو Bluetooth تک رسائی درکار ہے۔ Corvanta مقام کا ڈیٹا نہ استعمال کرتا ہے نہ محفوظ رکھتا ہے۔</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>مزید معلومات</translation>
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
        <translation>تفصیلات</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>جاری رکھنے کے لیے براہ کرم دستخط کریں</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>‏JADE سے کنیکٹ ہو رہا ہے</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>‏JADE پر PIN درج کریں</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>‏Corvanta کو Jade سے ماسٹر بلائنڈنگ کلید درکار ہے</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>تاکہ ہر لاگ اِن پر Liquid اکاؤنٹس کے بیلنس اور ٹرانزیکشنز 10 گنا تک تیزی سے دکھائی جا سکیں؛ Liquid سنگل دستخط اکاؤنٹس کے لیے یہ ضروری ہے۔</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>مزید جانیں</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>‏JADE پر ٹرانزیکشن پر دستخط کریں</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>لاگ اِن ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>مرحلہ 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>‏Jade آن کریں</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>‏Jade کے نیچے والا سبز بٹن اس وقت تک دبائے رکھیں جب تک یہ آن نہ ہو جائے</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>مرحلہ 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>‏Jade پر دی گئی ہدایات پر عمل کریں</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>‏Initialize منتخب کریں، پھر نیا والیٹ (New wallet) بنانے کا انتخاب کریں</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>‏Bluetooth کی اجازت دیں</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>‏Jade شروع کرنے کے لیے تیار ہے</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>براہ کرم اپنی Jade ڈیوائس منسلک کریں</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>‏Corvanta کے ساتھ Jade استعمال کرنے سے پہلے Blockstream Green اور ہر وہ پروگرام بند کر دیں جو اسے استعمال کر رہا ہو۔</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>واپس</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>شرائط و ضوابط</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>میں متفق ہوں</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
</context>
<context>
    <name>LimitPanelAggregate</name>
    <message>
        <source>Balance</source>
        <translation>بیلنس</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>قوتِ خرید</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>فروخت کی کل مالیت:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>خرید کی کل رقم:</translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
</context>
<context>
    <name>LimitPanelOrderType</name>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation>فی یونٹ فروخت کی قیمت</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>فی یونٹ خرید کی قیمت</translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation>لامحدود</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 گھنٹہ</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 گھنٹے</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 گھنٹے</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 گھنٹے</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 دن</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 دن</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 دن</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>مدت</translation>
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
        <translation>ہوم</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>اثاثے</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>مارکیٹس</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>فوری تبادلہ</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>پیگ اِن/آؤٹ</translation>
    </message>
</context>
<context>
    <name>MarketAssetDetails</name>
    <message>
        <source>Issuer</source>
        <translation>جاری کنندہ</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>رجسٹریشن ایجنٹ</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>30 دن کم ترین</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 دن بلند ترین</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخری قیمت</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 دن تبدیلی</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 دن حجم</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>مارکیٹ کیپ (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>فری فلوٹ</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>کل فلوٹ</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>اثاثے کی معلومات</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>چارٹ</translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation>آپ دیں گے</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation>خریدیں</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بیچیں</translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation>انڈیکس قیمت:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>آخری قیمت:</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>دستیاب</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خریدیں</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بیچیں</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>مارکیٹ آرڈر</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>لمٹ آرڈر</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>مقررہ فیس</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>سرور فیس</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدتِ اعتبار</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>‏%1 سیکنڈ</translation>
    </message>
</context>
<context>
    <name>MarketPriceRow</name>
    <message>
        <source>Price</source>
        <translation>قیمت</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>آپ کو ملے گا</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>لمٹ آرڈر</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>مارکیٹ آرڈر</translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation>مارکیٹس</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>آرڈرز</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>‏AMP ID یہاں رجسٹر کریں:</translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation>اسٹیبل کوائنز</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>‏AMP لسٹنگز</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>ٹوکن مارکیٹ</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>تمام</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>تبادلے کی پیشکش</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>آرڈر جمع کرانے میں خرابی</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitSuccessDialog</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Order submit success</source>
        <translation>آرڈر جمع ہو گیا</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>پروڈکٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>جانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>آرڈر کی قسم</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>دو مرحلہ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>غیر رجسٹرڈ AMP ID</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>براہ کرم اپنی AMP ID یہاں رجسٹر کریں:</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>کیا آپ واقعی والیٹ حذف کرنا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>آرڈر میں خرابی</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>کیا آپ اپنے والیٹ کی حفاظت کے لیے PIN مقرر کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>‏PIN سے اپنے والیٹ کی حفاظت کریں</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation>کنیکٹ کریں</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>کنکشن کی درخواست</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>سائٹ:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>دائرۂ رسائی:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>صرف دیکھنے کے لیے</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>یہ سائٹ آپ کے شیئر کردہ اکاؤنٹس کے بیلنس، اثاثے اور ہسٹری دیکھ سکتی ہے۔ یہ نہ خرچ کر سکتی ہے نہ دستخط۔</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>پرائیویسی نوٹ: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>صرف دیکھنے کی رسائی (ڈسکرپٹر/xpub اور Liquid ماسٹر بلائنڈنگ کلید) شیئر کرنے سے منتخب اکاؤنٹس کی تمام گزشتہ اور آئندہ سرگرمی اس سائٹ پر ظاہر ہو جاتی ہے۔ صرف انہی سائٹس سے کنیکٹ کریں جن پر آپ کو بھروسا ہو۔</translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation>براڈکاسٹ کریں</translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>‏Pendrel: دستخط درکار ہیں</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>سب صاف کریں</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>کوئی نئی اطلاع نہیں</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>کم از کم رقم: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>کم از کم کل رقم: {}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>تصدیق شدہ</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>میعاد ختم</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>میم پول میں</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>تبدیل شدہ</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>ٹرانزیکشن میں تضاد</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>ٹرانزیکشن نہیں ملی</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>‏UTXO کالعدم</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>صارف نے آرڈر منسوخ کر دیا</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>تبادلہ کامیاب، ٹرانزیکشن کی تصدیق ہو گئی</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>آرڈر کی میعاد ختم ہو گئی</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>تبادلہ کامیاب، ٹرانزیکشن میم پول میں ہے</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>آف لائن آرڈر کا UTXO کسی دوسرے آف لائن آرڈر نے بدل دیا</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>خرابی: تبادلے کی ٹرانزیکشن براڈکاسٹ ہو گئی، لیکن کسی دوسری ٹرانزیکشن کی تصدیق ہوئی</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>سرور کی خرابی: تبادلے کی ٹرانزیکشن براڈکاسٹ ہو گئی، لیکن اس کی موجودہ حالت معلوم نہیں</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>آف لائن آرڈر کا UTXO کسی دوسری ٹرانزیکشن میں خرچ ہو گیا</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>آرڈر بک</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>انڈیکس قیمت:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>آخری قیمت:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>چارٹ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>خرید کا کوئی آرڈر نہیں</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>فروخت کا کوئی آرڈر نہیں</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>عمل منسوخ ہو گیا: </translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>فائل کی قسم غلط ہے</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>فائل کا ورژن غلط ہے</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>‏JSON فائل میں سنٹیکس کی خرابی</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>فائل کی ساخت میں خرابی</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>ٹرانزیکشن بنائیں</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>وصول کنندہ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>جائزہ لیں</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation>غلط ایڈریس</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>کسے ادائیگی کریں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>کرنسی منتخب کریں</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>ٹرانزیکشن کی تصدیق</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>فی بائٹ فیس</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>ٹرانزیکشن کا سائز</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>رعایتی vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>سرور فیس</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>ان پٹس کی تعداد</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>آؤٹ پٹس کی تعداد</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>بھیجیں</translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation>پیگ اِن</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>پیگ آؤٹ</translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation>‏BTC پیگ اِن رقم</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>‏L-BTC پیگ آؤٹ رقم</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>وصول شدہ L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>وصول شدہ BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>تبادلے کی شرح</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>فیس ریٹ تبدیل کریں</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>اسٹیٹس</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>‏BTC پیگ اِن ایڈریس</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>‏L-BTC بھیجنے کا ایڈریس</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>‏L-BTC وصولی کا ایڈریس</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>‏BTC وصولی کا ایڈریس</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>اس ایڈریس پر BTC بھیجیں</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>یہ پیگ اِن آپ کے والیٹ میں رقم نہیں بھیجے گا: اس کا وصولی کا ایڈریس آپ کا نہیں ہے۔ اس کے لیے BTC نہ بھیجیں۔</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>یہ جانچا نہیں جا سکا کہ یہ پیگ اِن آپ کے والیٹ میں رقم بھیجے گا۔ اس کے لیے BTC نہ بھیجیں؛ بعد میں دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>‏QR کوڈ</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>‏Bitcoin ایڈریس کاپی ہو گیا</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>تبادلے کی شرح: {}%</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>‏{} تک کی رقوم Bitcoin نیٹ ورک پر 2 تصدیقات کے بعد فوراً ادا کر دی جاتی ہیں۔</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>‏{} سے زیادہ رقوم Bitcoin نیٹ ورک پر 102 تصدیقات کے بعد جاری کی جاتی ہیں۔</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>‏{} کا فوری بیلنس تمام صارفین میں مشترک ہے اور آپ کی ادائیگی پہنچنے تک کم ہو سکتا ہے۔</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>اپنے والیٹ میں L-BTC وصول کرنے کے لیے اس ایڈریس پر BTC بھیجیں۔</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>کم از کم سے زیادہ کوئی بھی رقم Bitcoin ٹرانزیکشن کی تصدیق ہوتے ہی پیگ اِن ہو جاتی ہے۔</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>فوری پیگ اِن فی الحال دستیاب نہیں۔</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>آپ کے L-BTC، Bitcoin نیٹ ورک پر 102 تصدیقات کے بعد جاری کیے جاتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>کم از کم رقم: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>‏PIN بہت چھوٹا ہے</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>‏PIN مطابقت نہیں رکھتا</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>غلط PIN۔ دو کوششیں باقی ہیں۔</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>غلط PIN۔ آخری کوشش باقی ہے۔
اگر آخری کوشش ناکام ہوئی تو والیٹ حذف ہو جائے گا اور صرف ریکوری فریز سے بحال ہو سکے گا۔</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>کنکشن ناکام</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>نامعلوم خرابی</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>بایومیٹرک تصدیق ناکام</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>نیا PIN مقرر کرنے میں خرابی: ریکوری فریز کی خرابی</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>نیا PIN مقرر کرنے میں خرابی</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>اس میں معمول سے زیادہ وقت لگ رہا ہے۔ دوبارہ کوشش سے پہلے ایپ بند کر کے پھر کھولیں۔</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>‏PIN تحفظ غیر فعال کریں</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>اپنا والیٹ ان لاک کریں</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>اپنا PIN درج کریں</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>والیٹ کی حفاظت کریں</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>اپنا PIN مقرر کریں (6 تا 8 ہندسے)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>اپنے PIN کی تصدیق کریں</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>اس میں معمول سے زیادہ وقت لگ رہا ہے۔ دوبارہ کوشش سے پہلے ایپ بند کر کے پھر کھولیں۔</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>والیٹ محفوظ ہے</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>‏PIN شامل ہو گیا</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>کیا آپ اپنے والیٹ کی حفاظت کے لیے PIN مقرر کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>‏PIN سے اپنے والیٹ کی حفاظت کریں</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>‏corvanta_client لائبریری لوڈ نہیں ہو سکی</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>کلائنٹ شروع نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>والیٹ لوڈ ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>کوٹیشن کی میعاد ختم</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>تبادلے پر دستخط کی مدت ختم ہو گئی۔ نئی کوٹیشنز کے لیے براہ کرم دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ایڈریس</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>‏Auth eID کے ذریعے ROZi پر اپنی AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>‏ROZi پر AMP ID رجسٹر کرنے کے لیے آپ کو Auth eID ایپ درکار ہوگی</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>‏Auth eID ایپ نہیں ہے؟ </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>یہاں سے شروع کریں</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>‏AMP ID شامل نہیں ہو سکی۔ دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>‏AMP ID جمع ہو گئی</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>کیا آپ موجودہ والیٹ کے لیے نئی AMP ID جمع کرانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>مکمل</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation>ماحول منتخب کریں</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>تبدیل کر کے باہر نکلیں</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>میرا ریکوری فریز دکھائیں</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>‏PIN تحفظ</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>صرف دیکھنے والے ڈسکرپٹرز ایکسپورٹ</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک رسائی</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>والیٹ حذف کریں</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>ورژن: {}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>پرائیویسی پالیسی</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>ذاتی Electrum سرور</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ہوسٹ</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>ہوسٹ نیم</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>پورٹ</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>حد 1 تا 65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>‏TLS استعمال کریں</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>لاگو کریں</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>کرنسی</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>ابھی کوئی کرنسی نہیں</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>کیا آپ واقعی والیٹ حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>آگے بڑھنے سے پہلے براہ کرم یقینی بنائیں کہ آپ نے والیٹ کا بیک اپ لے لیا ہے۔</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>نہیں</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>ورژن: {}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>لاگز</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ایکسپورٹ</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>لاگ ایکسپورٹ کریں</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>پچھلا لاگ ایکسپورٹ کریں</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>نیٹ ورک رسائی</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>نیٹ ورک رسائی سرور</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>پراکسی</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>ذاتی Electrum سرور</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>ٹیسٹ نیٹ سرورز دکھائیں</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>پراکسی استعمال کریں</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>حد 1 تا 65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>نیٹ ورک کی تبدیلیاں دوبارہ شروع کرنے پر لاگو ہوں گی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>ریکوری فریز</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>ریکوری فریز کاپی کریں</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>ایڈریس</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>پیسٹ کریں</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>‏QR کوڈ اسکین کریں</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>کلپ بورڈ سے پیسٹ کریں</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>نامعلوم رقم</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>ممنوعہ ممالک</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش کریں</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>اس اثاثے پر ملکی پابندیاں ہیں</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>ممنوعہ ممالک</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>فہرست کھولیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>‏STOKR پر رجسٹر کریں</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>دوبارہ نہ دکھائیں</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>براؤزر میں کھولیں</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1۔ STOKR پر اکاؤنٹ رجسٹر کریں</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>آپ کو شناخت کی تصدیق (KYC) مکمل کرنا ہوگی</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2۔ STOKR پورٹل کے ذریعے AMP ID جمع کرائیں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>براہ کرم STOKR پر درج ذیل مراحل مکمل کریں:</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>شناخت کی تصدیق (KYC) میں 24 گھنٹے تک لگ سکتے ہیں</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>‏STOKR پر رجسٹر کریں</translation>
    </message>
</context>
<context>
    <name>StokrStepsContainer</name>
    <message>
        <source>KYC</source>
        <translation>شناخت کی تصدیق (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>رسک سوالنامہ</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>اپنی AMP ID رجسٹر کریں</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>ٹیکس نمبر</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>رخ بدلیں</translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation>آپ دیں گے</translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation>خرید کا کوئی آرڈر نہیں</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>فروخت کا کوئی آرڈر نہیں</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>خرید</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>فروخت</translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation>چارٹ</translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation>آپ کو ملے گا</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>ناکافی فنڈز</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>بیلنس: نامعلوم</translation>
    </message>
    <message>
        <source>Balance: {}</source>
        <translation>بیلنس: {}</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountExternPegInDescription</name>
    <message>
        <source>Corvanta will generate a Peg-In address for you to deliver BTC into</source>
        <translation>‏Corvanta آپ کے لیے پیگ اِن ایڈریس بنائے گا جس پر آپ BTC بھیجیں گے</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>تجویز کردہ فیس</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>آپ کی پیگ آؤٹ ٹرانزیکشن Bitcoin نیٹ ورک پر تبھی براڈکاسٹ ہوگی جب آپ کی منتخب کردہ نیٹ ورک فیس اتنی ہو کہ مائنرز اسے پروسیس کر کے بلاک میں شامل کر سکیں۔</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>آپ کا Corvanta والیٹ پیگ اِن کی رقم وصول کرنے کے لیے خود بخود L-BTC ایڈریس بنا دے گا</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>تمام</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n ان پٹ</numerusform>
            <numerusform>%n ان پٹس</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>ان پٹس چنیں</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>فعال سیشنز</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>فعال سیشنز:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>سب منقطع کریں</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>کوئی فعال سیشن نہیں</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>‏Pendrel: دستخط درکار ہیں</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>کیا آپ اس ویب سائٹ سے کنیکٹ ہونا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>سائٹ:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>نیٹ ورک فیس:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>دائرۂ رسائی:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>صرف دیکھنے کے لیے</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>یہ سائٹ آپ کے شیئر کردہ اکاؤنٹس کے بیلنس، اثاثے اور ہسٹری دیکھ سکتی ہے۔ یہ نہ خرچ کر سکتی ہے نہ دستخط۔</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>پرائیویسی نوٹ: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>صرف دیکھنے کی رسائی (ڈسکرپٹر/xpub اور Liquid ماسٹر بلائنڈنگ کلید) شیئر کرنے سے منتخب اکاؤنٹس کی تمام گزشتہ اور آئندہ سرگرمی اس سائٹ پر ظاہر ہو جاتی ہے۔ صرف انہی سائٹس سے کنیکٹ کریں جن پر آپ کو بھروسا ہو۔</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
            <numerusform>مدتِ اعتبار: %n سیکنڈ</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>براڈکاسٹ کریں</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>اجازت دیں</translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[مقامی]</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>منقطع کریں</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>خودکار دستخط</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>فعال سیشنز</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>کوئی فعال سیشن نہیں</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>سب منقطع کریں</translation>
    </message>
</context>
<context>
    <name>TopSwapButtons</name>
    <message>
        <source>Peg-In</source>
        <translation>پیگ اِن</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>پیگ آؤٹ</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>بھیجیں</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>وصول کریں</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>امپورٹ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>سیٹنگز</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>ارسال شدہ</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>تبادلہ</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>اندرونی منتقلی</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>پیگ اِن</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>پیگ آؤٹ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>منجانب</translation>
    </message>
    <message>
        <source>To</source>
        <translation>بنام</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>مکمل</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>شروع ہو گیا</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>متعدد آؤٹ پٹس</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>غیر تصدیق شدہ</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>تصدیق شدہ</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation>ٹرانزیکشنز</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>ادا شدہ</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>وصول شدہ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>اثاثہ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>نیٹ ورک فیس</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>اسٹیٹس</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ٹرانزیکشن ID</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>بیرونی ایکسپلورر میں دیکھیں</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation>میرے نوٹس</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>صرف آپ کو نظر آئیں گے</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>متعدد آؤٹ پٹس</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>میرے نوٹس</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>صرف آپ کو نظر آئیں گے</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>براہ کرم اپنی AMP ID یہاں رجسٹر کریں:</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>اپنا 12 الفاظ کا ریکوری فریز محفوظ کریں</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>براہ کرم اپنا 12 الفاظ کا ریکوری فریز لازماً لکھ کر محفوظ کر لیں۔ ریکوری فریز کے بغیر آپ کے والیٹ تک رسائی بحال کرنے کا کوئی طریقہ نہیں، اور تمام بیلنس ہمیشہ کے لیے ضائع ہو جائیں گے۔</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>ہمیشہ ایک نقل آف لائن محفوظ جگہ پر رکھیں۔</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>اپنے الفاظ کی تصدیق کریں</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>درست لفظ منتخب کریں</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تصدیق کریں</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>معذرت!</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>آپ نے غلط الفاظ منتخب کیے ہیں</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>میرے 12 الفاظ دوبارہ دکھائیں</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>کامیابی!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>اپنے 12 الفاظ محفوظ جگہ پر رکھیں اور کسی کو نہ دکھائیں</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>جاری رکھیں</translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>کیا آپ اپنے والیٹ کا بیک اپ لینا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>12 الفاظ کا ریکوری فریز محفوظ کر کے اپنے اثاثوں کی حفاظت کریں، اسی سے آپ کا والیٹ بحال ہو سکتا ہے</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ابھی نہیں</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>کیا آپ واقعی بیک اپ لیے بغیر جاری رکھنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>‏Corvanta سختی سے تجویز کرتا ہے کہ والیٹ میں کوئی بیلنس رکھنے سے پہلے اس کا بیک اپ لے لیں، ورنہ آپ کے فنڈز ہمیشہ کے لیے ضائع ہو سکتے ہیں</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>میرے والیٹ کا بیک اپ لیں</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>فی الحال چھوڑیں</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>کیا آپ بایومیٹرک تصدیق فعال کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>بایومیٹرک تصدیق فعال کر کے اپنی کلیدوں کی حفاظت کریں</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>والیٹ ڈسکرپٹرز</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>جس کے پاس بھی یہ ڈسکرپٹرز ہوں وہ آپ کی مکمل ٹرانزیکشن ہسٹری اور آئندہ سرگرمی دیکھ سکتا ہے، مگر آپ کے فنڈز خرچ نہیں کر سکتا۔ انہیں صرف ان والیٹس کے ساتھ شیئر کریں جن پر آپ کو بھروسا ہو۔</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>Native SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>Nested SegWit</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شیئر کریں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>آپ کا 12 الفاظ کا ریکوری فریز ہی آپ کے والیٹ کا بیک اپ ہے۔ اسے لکھ کر کسی محفوظ جگہ رکھیں، بہتر ہے آف لائن۔</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>آپ کا 24 الفاظ کا ریکوری فریز ہی آپ کے والیٹ کا بیک اپ ہے۔ اسے لکھ کر کسی محفوظ جگہ رکھیں، بہتر ہے آف لائن۔</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>لفظ نمبر {}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>اپنا ریکوری فریز درج کریں</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 الفاظ</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 الفاظ</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>آپ کا والیٹ ان لاک نہیں ہو سکا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>اپنا والیٹ ان لاک کریں</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>ان لاک کرنے کے لیے چھوئیں</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ان لاک کریں</translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation>باہر نکلنے کے لیے دوبارہ واپس دبائیں</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>فی یونٹ قیمت</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>جزوی تکمیل کے بعد آرڈر کی رقم کم از کم حد سے کم رہ گئی، یا کوئی UTXO نہیں</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>مطلوبہ رقم کے لیے UTXOs ناکافی ہیں</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>آف لائن</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>آن لائن</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>نجی</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عوامی</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>فروخت</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>خرید</translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation>کوئی فعال آرڈر نہیں</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>کنیکٹ ہو رہا ہے...</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation>اس والیٹ کا PIN ڈیٹا موجود نہیں۔</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>محفوظ شدہ والیٹ اب نہیں کھل سکتا۔</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>کلید اسٹور نے والیٹ کی کلید فراہم نہیں کی: </translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>محفوظ شدہ ریکوری فریز درست نہیں۔</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>والیٹ نہیں کھل سکا</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>والیٹ ری سیٹ کریں؟ اس کے بعد یہ صرف ریکوری فریز سے بحال ہو سکے گا۔</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>والیٹ ری سیٹ کریں</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>ابھی دکھائیں؟ جو بھی اسے دیکھ لے وہ والیٹ کے فنڈز لے سکتا ہے۔</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>اس سائٹ کی درخواستوں پر پوچھے بغیر دستخط کریں؟</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>ابھی بھیجیں؟</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>اس کمپیوٹر سے والیٹ حذف کریں؟ اس کے بعد یہ صرف ریکوری فریز سے بحال ہو سکے گا۔</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>جاری رکھیں؟</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>براہ کرم تصدیق کریں</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تصدیق کریں</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation>ریکوری فریز کاپی کریں</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>دوسرے پروگرام کلپ بورڈ پڑھ سکتے ہیں۔ فریز وہاں 60 سیکنڈ رہے گا۔ کاپی کریں؟</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>والیٹ اس کمپیوٹر پر محفوظ نہیں ہو سکا۔ چیک کریں کہ سسٹم کا کلید اسٹور چل رہا ہے، یا والیٹ کو PIN سے محفوظ کریں۔</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>اس ڈیوائس پر بایومیٹرک تصدیق دستیاب نہیں۔</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>نیٹ ورک کا انتخاب محفوظ نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>‏CSV فائلیں (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>آؤٹ پٹس JSON (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>غلط ایڈریس</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>غلط پاتھ، یا صارف نے منسوخ کر دیا</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>غلط BIP21 ایڈریس</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>ڈسکرپٹر کاپی کریں</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>ڈسکرپٹر آپ کے سسٹم کلپ بورڈ پر کاپی ہو جائے گا اور جب تک آپ اسے صاف نہ کریں، Corvanta کے اختیار سے باہر وہیں رہ سکتا ہے۔</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>‏Pendrel: دستخط درکار ہیں</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>‏Pendrel: کنکشن کی درخواست</translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation>جاری رکھیں</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ان لاک کریں</translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation>آرڈر کی تصدیق نہیں ہو سکی۔ براہ کرم اپنے آرڈرز چیک کریں۔</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>آف لائن آرڈر میں ترمیم نہیں کی جا سکتی</translation>
    </message>
</context>
<context>
    <name>corvanta::app::Pegs</name>
    <message>
        <source>Peg-Out</source>
        <translation>پیگ آؤٹ</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>پیگ اِن</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>تبادلہ</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>غلط ایڈریس</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>براہ کرم درست رقم درج کریں</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>براہ کرم درست {} ایڈریس درج کریں</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>‏AMP ID شامل نہیں ہو سکی۔ دوبارہ کوشش کریں۔</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>غلط ایڈریس</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>اس والیٹ میں مطلوبہ اثاثہ موجود نہیں</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>اثاثہ منتخب کریں</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>ایڈریس درج کریں</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>رقم درج کریں</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>غلط رقم</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>صفر سے زیادہ رقم درج کریں</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>ناکافی فنڈز</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>آؤٹ پٹس JSON (*.json)</translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation> sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>دستیاب نہیں</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation>‏Jade نے اس ایڈریس کی تصدیق نہیں کی</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>غلط BIP21 ایڈریس</translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation>کاپی ہو گیا</translation>
    </message>
</context>
</TS>
