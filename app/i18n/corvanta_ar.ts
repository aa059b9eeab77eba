<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>القيمة الإجمالية</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سجّل معرّف AMP لتداول الأوراق المالية</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>إذا تخطيت هذه الخطوة، يمكنك إتمامها لاحقًا بالضغط على &quot;أيقونة&quot; معرّف AMP في نسخة سطح المكتب</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>مُسجَّل</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation>الأوراق المالية المدرجة</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>معلومات الأصل</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>نطاق المُصدِر</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>الكمية المتداولة</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>معرّف الأصل</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>تم إنشاء عنوان لمحفظة الأوراق المالية AMP بنجاح</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>تم إنشاء عنوان للمحفظة العادية بنجاح</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>عنوان الاستلام</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>تنسيق العنوان</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>تم التحقق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>تم نسخ عنوان AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>تم نسخ عنوان Liquid</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>البيانات غير المُعمّاة</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>البيانات المُعمّاة</translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>خطأ في عرض السعر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>خطأ في تحميل العناوين</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>External</source>
        <translation>خارجي</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>متعدد</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>عوامل التصفية</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>إخفاء الفارغ</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>تفاصيل العنوان</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>المستكشف</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>العنوان غير المُعمّى:</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>معرّف الأصل</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>الأصل في المستكشف</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>المعاملة</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>مُعمّى</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>غير مُعمّى</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>عدد المعاملات:</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>امسح رمز QR في تطبيق Auth eID لتسجيل الدخول</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. افتح تطبيق Auth eID على هاتفك المحمول.
2. اضغط على رمز QR في تطبيق Auth eID.
3. وجّه الكاميرا نحو رمز QR في هذا الحقل.</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>ليس لديك تطبيق Auth eID؟ </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>ابدأ من هنا</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>فتح في المتصفح</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>سجّل معرّف AMP لتداول الأوراق المالية</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>إذا تخطيت هذه الخطوة، يمكنك إتمامها لاحقًا بالضغط على &quot;أيقونة&quot; معرّف AMP في نسخة سطح المكتب</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>نطاق المُصدِر</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>الكمية المتداولة</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>عرض في المستكشف</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>فتح في المستكشف</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>معرّف الأصل</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation>أدنى سعر (30 يومًا)</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>أعلى سعر (30 يومًا)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخر سعر</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>التغيّر (30 يومًا)</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>الحجم (30 يومًا)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>الكمية الحرة التداول</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>إجمالي الكمية</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>القيمة السوقية (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>إخفاء التفاصيل</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>إظهار التفاصيل</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>DContentDialogTitle</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>تعديل الأمر</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>سعر العرض للوحدة</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>سعر الطلب للوحدة</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>السماح لبرنامج محلي؟</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>يطلب برنامج على هذا الكمبيوتر استخدام المحفظة: يمكنه طلب عناوين استلام وتجهيز مدفوعات لتراجعها بنفسك.</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>البرنامج: %1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>بصمة المفتاح (SHA-256، RSA بطول %1 بت):</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>لا تسمح به إلا إذا كنت أنت من شغّل هذا البرنامج وكان يعرض البصمة نفسها.</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>سماح</translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation>المعاملات المحمّلة: {}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>خطأ في تحميل المعاملات: {}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>جارٍ تحميل المعاملات...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>مؤشر تحميل المعاملات</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>تصدير المعاملة</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>تم تصدير المعاملة بنجاح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>DFirstLaunch</name>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>مرحبًا بك في Corvanta</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>مفاتيحك، عملاتك، صفقاتك</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>تم اكتشاف مشكلات في الاتصال. تحقّق من اتصالك بالشبكة وأعد تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>إنشاء محفظة جديدة</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>استيراد محفظة</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>اختر نوع العنوان</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>المحفظة العادية</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>محفظة بتوقيع واحد</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>محفظتك الافتراضية، وأصولها محمية بمفتاح واحد تحت سيطرتك.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>محفظة الأوراق المالية AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>محفظة متعددة التوقيعات (2 من 2)</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>محفظة أوراقك المالية، وقد تحتوي على أصول مقيّدة التحويل مثل BMN أو CRVT، يلزم أن يشارك مُصدِرها في توقيع المعاملات ويوافق عليها.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>إنشاء</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>تعذّرت إعادة إنشاء محفظتك. يُرجى التأكد من أن الكلمات تطابق عبارة الاسترداد تمامًا.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>دليل البدء السريع</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>احصل على Jade</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>يُرجى التوقيع للمتابعة</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>إنشاء مُخرَج المبادلة</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>توقيع معاملة المبادلة</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>توقيع معاملة مبادلة دون اتصال</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>يُرجى السماح بتصدير مفتاح التعمية الرئيسي</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>يُرجى توقيع المعاملة</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>يُرجى إدخال رمز PIN</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>أوافق</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>مراجعة الأمر محدد السعر</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدودة</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 ساعات</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 ساعة</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 أيام</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 يومًا</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>سعر العرض للوحدة</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>سعر الطلب للوحدة</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>إجمالي قيمة العرض:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>إجمالي مبلغ الطلب:</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>نوع التوقيع</translation>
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
        <translation>الأوامر عبر الإنترنت (موصى بها):
- غير مرتبطة بـ UTXOs محددة (إنفاق UTXOs لا يلغي الأوامر عبر الإنترنت).
- يمكن تنفيذها جزئيًا، مما يجعلها أكثر مرونة.
- يمكن أن يتجاوز مبلغ الأمر الرصيد المتاح في المحفظة.
- تسمح بتعديل السعر.
- تتطلب أن يبقى التطبيق مفتوحًا وأن يظل الكمبيوتر قيد التشغيل.

الأوامر دون اتصال:
- مرتبطة بـ UTXOs محددة (قد يؤدي إنفاق UTXOs إلى إلغاء أمر أو أكثر).
- تتطلب مبلغ UTXO مطابقًا تمامًا، لذا قد تحتاج إلى معاملة تمويل ودفع رسوم الشبكة.
- لا يمكن أن يتجاوز مبلغ الأمر الرصيد المتاح في المحفظة.
- لا تسمح بتعديل السعر.
- تسمح بأن يكون التطبيق غير متصل.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>عبر الإنترنت</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دون اتصال</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>إرسال الأمر</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>الأقصى</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>ستسري تغييرات الشبكة عند إعادة التشغيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>DNetworkAccessOnboarding</name>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>احفظ عبارة الاسترداد المكوّنة من 12 كلمة</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>يُرجى التأكد من كتابة عبارة الاسترداد المكوّنة من 12 كلمة وحفظها. فبدون عبارة الاسترداد لا توجد أي وسيلة لاستعادة الوصول إلى محفظتك، وستُفقد جميع الأرصدة نهائيًا دون أي سبيل لاستردادها.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>تأكيد الكلمات</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>اختر الكلمة الصحيحة</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>أكّد نسختك الاحتياطية بإثبات أن مفاتيحك محفوظة لديك دون اتصال</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>تعذّرت إعادة إنشاء محفظتك. يُرجى التأكد من أن الكلمات تطابق عبارة الاسترداد تمامًا.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>عرض الكلمات الـ12 مجددًا</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>تم بنجاح!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>يُرجى توخي الحذر التام في حماية عبارة الاسترداد لمحفظتك والحفاظ عليها. فهي تمكّنك من استعادة محفظتك إذا نسيت رمز PIN أو فقدت جهازك. لا تشاركها مع أي شخص.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>هل تريد إنشاء نسخة احتياطية من محفظتك؟</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>احمِ أصولك بحفظ عبارة الاسترداد المكوّنة من 12 كلمة، فهي تتيح استعادة محفظتك</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>هل تريد بالتأكيد المتابعة دون إنشاء نسخة احتياطية أولًا؟</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>يوصي Corvanta بشدة بإنشاء نسخة احتياطية من محفظتك قبل الاحتفاظ بأي أرصدة، وإلا فقد تُفقد أموالك نهائيًا دون رجعة</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>تخطي الآن</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>نسخ محفظتي احتياطيًا</translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation>الأرصدة:</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>رسوم الشبكة:</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>المستلمون:</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>استيراد معاملة أو لصق عرض مبادلة خاص</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>الصق تجزئة المعاملة</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>تجزئة أو رابط غير صالح</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>استيراد ملف</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>تم إرسال الأمر بنجاح</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجّل</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>على خطوتين</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دون اتصال</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>عبر الإنترنت</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>تتبّع السعر</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>خطأ في إرسال الأمر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>اختر العملة</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>أرسل BTC إلى هذا العنوان</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>نسخ العنوان</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>لن يدفع ربط الدخول هذا إلى محفظتك: عنوان الاستلام الخاص به ليس من عناوينك. لا ترسل BTC إليه.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>تعذّر التحقق من أن ربط الدخول هذا يدفع إلى محفظتك. لا ترسل BTC إليه، وحاول مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>DPegPopup</name>
    <message>
        <source>Peg-In</source>
        <translation>ربط الدخول</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>ربط الخروج</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>سعر التحويل</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>معدّل الرسوم المختار</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>تغيير معدّل الرسوم</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>معدّل رسوم الكتلة التالية</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>رسوم شبكة Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>رابط المستكشف
(الدفع الوارد)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>رابط المستكشف
(الدفع الصادر)</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>إدخال</translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>افتح قفل محفظتك</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>يستغرق هذا وقتًا أطول من المعتاد. أغلق التطبيق وأعد فتحه قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>عيّن رمز PIN (من 6 إلى 8 أرقام)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>أكّد رمز PIN</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>تفعيل الحماية برمز PIN</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation>إخفاء رمز PIN</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>إظهار رمز PIN</translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>عرض المبادلة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>تم إنشاء عنوان لمحفظة الأوراق المالية AMP بنجاح</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>تم إنشاء عنوان للمحفظة العادية بنجاح</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>عنوان الاستلام</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>تنسيق العنوان</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>تم نسخ عنوان AMP</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>تم نسخ عنوان Liquid</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>فشلت إضافة معرّف AMP أو ألغاها المستخدم</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>هل تريد إرسال معرّف AMP جديد للمحفظة الحالية؟</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>تم إرسال الطلب. يُرجى فتح تطبيق Authenticate eID والتوقيع لإضافة معرّف AMP.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>تم إرسال معرّف AMP بنجاح</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>اختيار البيئة</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>ستسري التغييرات بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>تبديل وخروج</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation>اختيار المدخلات</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>المحفظة:</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>العنوان/التجزئة</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>خطأ في تحميل المدخلات</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>تفاصيل المدخلات</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>مدخلات المعاملة:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>إجمالي المبالغ:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>ستظهر رسوم الشبكة في شاشة مراجعة المعاملة.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادية</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>إنشاء معاملة</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>قائمة المخرجات</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>إضافة مخرجات أخرى</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>تأكيد المعاملة</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>الرسوم لكل بايت</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>حجم المعاملة</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>‏vsize المخفَّض</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>رسوم الخادم</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>عدد المدخلات</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>عدد المخرجات</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>تصدير المعاملة</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>بثّ</translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>خصم الرسوم من المُخرَج</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>أصل الرسوم</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>عرض عبارة الاسترداد</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>الحماية برمز PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>تصدير الواصفات للمراقبة فقط</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>سجلات التشغيل</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>الإصدار: {}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>هل تريد بالتأكيد حذف المحفظة؟</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>يُرجى التأكد من إنشاء نسخة احتياطية من محفظتك قبل المتابعة.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>جهاز Jade</translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message>
        <source>VERSION: {}</source>
        <translation>الإصدار: {}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>‏Corvanta برنامج حر: تشمل التراخيص أدناه البرنامج وكل مكوّن يحتويه.</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n ترخيص</numerusform>
            <numerusform>%n ترخيص</numerusform>
            <numerusform>%n ترخيصان</numerusform>
            <numerusform>%n تراخيص</numerusform>
            <numerusform>%n ترخيصًا</numerusform>
            <numerusform>%n ترخيص</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>سجلات التشغيل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>تصدير سجل التشغيل</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>تصدير سجل التشغيل السابق</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>تعذّر حفظ سجل التشغيل.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccess</name>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>خادم الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الخادم الوكيل</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>خادم Electrum شخصي</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>إظهار خوادم شبكة الاختبار</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>النطاق 1-65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>استخدام TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>تم تعطيل رمز PIN بنجاح</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>تم تفعيل رمز PIN بنجاح</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>احمِ محفظتك</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>DSettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>عبارة الاسترداد</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>نسخ عبارة الاسترداد</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation>الرصيد غير كافٍ</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجّل</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>خطأ في الأمر</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>خطأ في عرض سعر الأمر</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>للتنفيذ الجزئي، يُرجى وضع أمر محدد السعر بسعر الطلب/العرض، أو استخدام الأمر بسعر السوق.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>فتح القائمة</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>على هذا الأصل قيود خاصة بالدول</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>الدول المحظورة</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>عدم الإظهار مجددًا</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل في STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>يُرجى إكمال الخطوات التالية في STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>التحقق من الهوية (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>استبيان المخاطر</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>سجّل معرّف AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>الرقم الضريبي</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>قد يستغرق التحقق من الهوية (KYC) حتى 24 ساعة</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل في STOKR</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>الجلسات النشطة</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>تتبّع سعر المؤشر</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>إصدار جديد من التطبيق</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>المعاملات غير المؤكدة</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>الأوامر القائمة</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>يتوفر إصدار جديد من التطبيق: {}. هل تريد تنزيله الآن؟</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>رابط المستكشف</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>لا توجد معاملات</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>خطأ في تحميل المعاملات: {}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>التأكيدات</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>مخرجات متعددة</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>المُسلَّم</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>رابط المستكشف
(بيانات مُعمّاة)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>رابط المستكشف
(بيانات غير مُعمّاة)</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>لا توجد معاملات غير مؤكدة</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>معاملة غير موقّعة (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>تصدير ملف</translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation>القيمة الإجمالية</translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>واصفات المحفظة</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>يستطيع كل من يملك هذه الواصفات رؤية سجل معاملاتك الكامل ونشاطك المستقبلي، لكنه لا يستطيع إنفاق أموالك. لا تشاركها إلا مع محافظ تثق بها.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>‏SegWit أصلي</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>‏SegWit متداخل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>أدخل عبارة الاسترداد</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 كلمة</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 كلمة</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>لصق عبارة الاسترداد</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation>الكلمة رقم </translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المُرسَل</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>لا يوجد سجل معاملات</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>زوج التداول</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>على خطوتين</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>الصلاحية</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>لا توجد أوامر قائمة</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>أصبح مبلغ الأمر أقل من الحد الأدنى بعد تنفيذه جزئيًا، أو لا توجد UTXOs</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>لا توجد UTXOs كافية لتغطية المبلغ المطلوب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>حذف الأمر؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>معدّل الرسوم</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>معدّل رسوم مخصّص:</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>الرسوم الجديدة: %1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>أسواق المبادلة</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>المبادلة الفورية</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>ربط الدخول/الخروج</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>العناوين</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>هل تريد بالتأكيد حذف المحفظة؟</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>تم رفض توقيع المعاملة</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>يُرجى التأكد من تشغيل جهاز Jade</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>يُرجى التأكد من توصيل جهاز Jade</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
</context>
<context>
    <name>EditOrderErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>خطأ في تعديل الأمر</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation>‏Liquid المحلية</translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation>شبكة الاختبار</translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation>شبكة الاختبار المحلية</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>معدّل الرسوم: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>صورة شعار Corvanta</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>تغيير البيئة</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>مرحبًا بك في Corvanta</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>‏Corvanta هو أسهل طريقة للإرسال والاستلام والمبادلة على شبكة Liquid.</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>تم اكتشاف مشكلات في الاتصال. تحقّق من اتصالك بالشبكة وأعد تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>إنشاء محفظة جديدة</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>استيراد محفظة</translation>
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
        <translation>إنشاء عنوان</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>اختر نوع العنوان</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>المحفظة العادية</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>محفظة بتوقيع واحد</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>محفظتك الافتراضية، وأصولها محمية بمفتاح واحد تحت سيطرتك.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>محفظة الأوراق المالية AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>محفظة متعددة التوقيعات (2 من 2)</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>محفظة أوراقك المالية، وقد تحتوي على أصول مقيّدة التحويل مثل BMN أو CRVT، يلزم أن يشارك مُصدِرها في توقيع المعاملات ويوافق عليها.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>إنشاء</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>مسح QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>دفع</translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>تعذّرت إعادة إنشاء محفظتك. يُرجى التأكد من أن الكلمات تطابق عبارة الاسترداد تمامًا.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>تم بنجاح!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>تم استيراد محفظتك إلى هذا الجهاز بنجاح</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>رصيد منخفض</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>تم قبول المبادلة، لكن معاملتها %1 لم تصل إلى المحفظة بعد. راجع معاملاتك قبل أن تبادل مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>تبديل الجانبين</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>المبادلة الفورية</translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>الأموال غير كافية</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>المطلوب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermission</name>
    <message>
        <source>Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.</source>
        <translation>يحتاج Corvanta إلى الوصول إلى Bluetooth للاتصال بالمحافظ العتادية. لا يستخدم Corvanta بيانات الموقع ولا يحتفظ بها.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>مزيد من المعلومات</translation>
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
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>تسجيل</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>يُرجى التوقيع للمتابعة</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>جارٍ الاتصال بـ JADE</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>أدخل رمز PIN على JADE</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>يحتاج Corvanta إلى مفتاح التعمية الرئيسي من Jade</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>لعرض الأرصدة والمعاملات في حسابات Liquid أسرع بما يصل إلى 10 مرات عند كل تسجيل دخول، وهو ضروري لاستخدام حسابات Liquid ذات التوقيع الواحد.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>اعرف المزيد</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>وقّع المعاملة على JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>جارٍ تسجيل الدخول...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>الخطوة 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>شغّل Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>اضغط مطولًا على الزر الأخضر أسفل Jade حتى يبدأ التشغيل</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>الخطوة 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>اتبع التعليمات على Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>اختر Initialize ثم اختر إنشاء محفظة جديدة</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>منح أذونات Bluetooth</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>‏Jade جاهز للبدء</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>يُرجى توصيل جهاز Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>قبل استخدام Jade مع Corvanta، أوقف Blockstream Green وأي برامج أخرى قد تستخدمه.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>أوافق</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
</context>
<context>
    <name>LimitPanelAggregate</name>
    <message>
        <source>Balance</source>
        <translation>الرصيد</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>القوة الشرائية</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>إجمالي قيمة العرض:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>إجمالي مبلغ الطلب:</translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation>دون اتصال</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>عبر الإنترنت</translation>
    </message>
</context>
<context>
    <name>LimitPanelOrderType</name>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation>سعر العرض للوحدة</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>سعر الطلب للوحدة</translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation>غير محدودة</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 ساعات</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 ساعة</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 أيام</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 يومًا</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>الصلاحية</translation>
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
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>الأصول</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>الأسواق</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>المبادلة الفورية</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>ربط دخول/خروج</translation>
    </message>
</context>
<context>
    <name>MarketAssetDetails</name>
    <message>
        <source>Issuer</source>
        <translation>المُصدِر</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>وكيل التسجيل</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>أدنى سعر (30 يومًا)</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>أعلى سعر (30 يومًا)</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>آخر سعر</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>التغيّر (30 يومًا)</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>الحجم (30 يومًا)</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>القيمة السوقية (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>الكمية الحرة التداول</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>إجمالي الكمية</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>معلومات الأصل</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>الرسم البياني</translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation>سعر المؤشر:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>آخر سعر:</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>أمر بسعر السوق</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>أمر محدد السعر</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دون اتصال</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>عبر الإنترنت</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>رسوم ثابتة</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>رسوم الخادم</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>مدة الصلاحية</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>‏%1 ث</translation>
    </message>
</context>
<context>
    <name>MarketPriceRow</name>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>أمر محدد السعر</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>أمر بسعر السوق</translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation>الأسواق</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>الأوامر</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجّل</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>سجّل معرّف AMP لدى:</translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation>العملات المستقرة</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>إدراجات AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>سوق الرموز</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>الأقصى</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>عرض المبادلة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>خطأ في إرسال الأمر</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitSuccessDialog</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Order submit success</source>
        <translation>تم إرسال الأمر بنجاح</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>المنتج</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>الجانب</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>نوع الأمر</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>على خطوتين</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دون اتصال</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>عبر الإنترنت</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>معرّف AMP غير مسجّل</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>يُرجى تسجيل معرّف AMP لدى</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>هل تريد بالتأكيد حذف المحفظة؟</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>خطأ في الأمر</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>هل تريد تعيين رمز PIN لحماية محفظتك؟</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>احمِ محفظتك برمز PIN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانيتان</numerusform>
            <numerusform>مدة الصلاحية: %n ثوانٍ</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>طلب اتصال</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>النطاق:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>قراءة فقط (للمراقبة فقط)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>يستطيع هذا الموقع رؤية الأرصدة والأصول والسجل للحسابات التي تشاركها. ولا يستطيع الإنفاق أو التوقيع.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>ملاحظة الخصوصية: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>مشاركة الوصول للمراقبة فقط (الواصف/xpub ومفتاح التعمية الرئيسي في Liquid) تكشف لهذا الموقع نشاطك الكامل السابق والمستقبلي في الحسابات المختارة. لا تتصل إلا بمواقع تثق بها.</translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation>بثّ</translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>‏Pendrel: التوقيع مطلوب</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>لا توجد إشعارات جديدة</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>الحد الأدنى للمبلغ: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>الحد الأدنى للإجمالي: {}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دون اتصال</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>عبر الإنترنت</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>مُلغى</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكَّد</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>منتهي الصلاحية</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>بانتظار التأكيد</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>مُستبدَل</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>تعارض في المعاملة</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>المعاملة غير موجودة</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>‏UTXO لم يعد صالحًا</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>ألغى المستخدم الأمر</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>نجحت المبادلة وتم تأكيد المعاملة</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>انتهت صلاحية الأمر</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>نجحت المبادلة والمعاملة في mempool بانتظار التأكيد</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>استُبدل UTXO الخاص بالأمر دون اتصال بأمر آخر دون اتصال</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>خطأ: نجح بثّ معاملة المبادلة، لكن تم تأكيد معاملة مختلفة</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>خطأ في الخادم: نجح بثّ معاملة المبادلة، لكن حالتها الحالية غير معروفة</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>أُنفق UTXO الخاص بالأمر دون اتصال في معاملة أخرى</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>دفتر الأوامر</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>سعر المؤشر:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>آخر سعر:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>الرسم البياني</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>الطلب</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>لا توجد طلبات نشطة</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>لا توجد عروض نشطة</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>أُلغيت العملية: </translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>نوع الملف غير صحيح</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>إصدار الملف غير صحيح</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>خطأ في صياغة ملف JSON</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>خطأ في بنية الملف</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>إنشاء معاملة</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>المستلم</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation>عنوان غير صالح</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>إلى من تدفع</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>اختر العملة</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>تأكيد المعاملة</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>الرسوم لكل بايت</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>حجم المعاملة</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>‏vsize المخفَّض</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>رسوم الخادم</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>عدد المدخلات</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>عدد المخرجات</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation>ربط الدخول</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>ربط الخروج</translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation>مبلغ ربط الدخول بـ BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>مبلغ ربط الخروج بـ L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>‏L-BTC المُستلَم</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>‏BTC المُستلَم</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>سعر التحويل</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>تغيير معدّل الرسوم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>عنوان ربط الدخول لـ BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>عنوان تسليم L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>عنوان استلام L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>عنوان استلام BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>أرسل BTC إلى هذا العنوان</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>لن يدفع ربط الدخول هذا إلى محفظتك: عنوان الاستلام الخاص به ليس من عناوينك. لا ترسل BTC إليه.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>تعذّر التحقق من أن ربط الدخول هذا يدفع إلى محفظتك. لا ترسل BTC إليه، وحاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>تم نسخ عنوان Bitcoin</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>سعر التحويل: {}%</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>تُدفع المبالغ حتى {} فورًا، بعد تأكيدين على شبكة Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>تُحرَّر المبالغ التي تزيد على {} بعد 102 تأكيد على شبكة Bitcoin.</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>الرصيد الفوري البالغ {} مشترك بين جميع المستخدمين، وقد يكون أقل عند وصول دفعتك.</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>أرسل BTC إلى هذا العنوان لتستلم L-BTC في محفظتك.</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>يُحوَّل أي مبلغ يتجاوز الحد الأدنى بربط الدخول بمجرد تأكيد معاملة Bitcoin.</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>ربط الدخول الفوري غير متاح حاليًا.</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>يُحرَّر L-BTC الخاص بك بعد 102 تأكيد على شبكة Bitcoin.</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>الحد الأدنى للمبلغ: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>رمز PIN قصير جدًا</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>رمز PIN غير مطابق</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>رمز PIN خاطئ. تبقّت محاولتان.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>رمز PIN خاطئ. تبقّت محاولة أخيرة.
إذا فشلت المحاولة الأخيرة، فستُحذف المحفظة ولن يمكن استردادها إلا باستخدام عبارة الاسترداد.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>فشلت المصادقة البيومترية</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>خطأ في تعيين رمز PIN جديد - خطأ في عبارة الاسترداد</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>خطأ في تعيين رمز PIN جديد</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>يستغرق هذا وقتًا أطول من المعتاد. أغلق التطبيق وأعد فتحه قبل المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>تعطيل الحماية برمز PIN</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>افتح قفل محفظتك</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>احمِ محفظتك</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>عيّن رمز PIN (من 6 إلى 8 أرقام)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>أكّد رمز PIN</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>يستغرق هذا وقتًا أطول من المعتاد. أغلق التطبيق وأعد فتحه قبل المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>المحفظة محمية</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>تمت إضافة رمز PIN بنجاح</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>هل تريد تعيين رمز PIN لحماية محفظتك؟</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>احمِ محفظتك برمز PIN</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>تعذّر تحميل مكتبة corvanta_client</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>تعذّر تشغيل العميل: %1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>جارٍ تحميل المحفظة...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>انتهت صلاحية عرض السعر</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>انتهت مهلة توقيع المبادلة. يُرجى البدء من جديد للحصول على عروض أسعار جديدة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>سجّل معرّف AMP لدى ROZi باستخدام Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>لتسجيل معرّف AMP لدى ROZi، ستحتاج إلى تطبيق Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>ليس لديك تطبيق Auth eID؟ </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>ابدأ من هنا</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>تسجيل</translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>فشلت إضافة معرّف AMP. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>تم إرسال معرّف AMP بنجاح</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>هل تريد إرسال معرّف AMP جديد للمحفظة الحالية؟</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation>اختيار البيئة</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>تبديل وخروج</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>عرض عبارة الاسترداد</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>الحماية برمز PIN</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>تصدير الواصفات للمراقبة فقط</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>سجلات التشغيل</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>حذف المحفظة</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>من نحن</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>الإصدار: {}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>خادم Electrum شخصي</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>اسم المضيف</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>النطاق 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>استخدام TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>لا توجد عملات بعد</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>هل تريد بالتأكيد حذف المحفظة؟</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>يُرجى التأكد من إنشاء نسخة احتياطية من محفظتك قبل المتابعة.</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>الإصدار: {}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>سجلات التشغيل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>تصدير سجل التشغيل</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>تصدير سجل التشغيل السابق</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>خادم الوصول إلى الشبكة</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الخادم الوكيل</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>خادم Electrum شخصي</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>إظهار خوادم شبكة الاختبار</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>النطاق 1-65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>ستسري تغييرات الشبكة عند إعادة التشغيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>عبارة الاسترداد</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>نسخ عبارة الاسترداد</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>مسح رمز QR</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>لصق من الحافظة</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>مبلغ غير معروف</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>الدول المحظورة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>على هذا الأصل قيود خاصة بالدول</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>الدول المحظورة</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>فتح القائمة</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل في STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>عدم الإظهار مجددًا</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>فتح في المتصفح</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. سجّل حسابًا لدى STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>يجب إكمال التحقق من الهوية (KYC)</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. أرسل معرّف AMP عبر بوابة STOKR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>يُرجى إكمال الخطوات التالية في STOKR:</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>قد يستغرق التحقق من الهوية (KYC) حتى 24 ساعة</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>التسجيل في STOKR</translation>
    </message>
</context>
<context>
    <name>StokrStepsContainer</name>
    <message>
        <source>KYC</source>
        <translation>التحقق من الهوية (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>استبيان المخاطر</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>سجّل معرّف AMP</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>الرقم الضريبي</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>تبديل الجانبين</translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation>تسليم</translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation>لا توجد طلبات نشطة</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>لا توجد عروض نشطة</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>الطلب</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>العرض</translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation>الرسم البياني</translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>الأموال غير كافية</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>الرصيد: غير معروف</translation>
    </message>
    <message>
        <source>Balance: {}</source>
        <translation>الرصيد: {}</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountExternPegInDescription</name>
    <message>
        <source>Corvanta will generate a Peg-In address for you to deliver BTC into</source>
        <translation>سيُنشئ Corvanta لك عنوان ربط دخول لتسلّم إليه BTC</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>اقتراحات الرسوم</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>لن تُبثّ معاملة ربط الخروج إلى شبكة Bitcoin إلا عندما تصبح رسوم الشبكة التي اخترتها كافية لكي يعالجها المعدّنون ويضمّوها إلى كتلة.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>ستُنشئ محفظة Corvanta تلقائيًا عنوان L-BTC لاستلام مبلغ ربط الدخول</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>الأقصى</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n مُدخَل</numerusform>
            <numerusform>%n مُدخَل</numerusform>
            <numerusform>%n مُدخَلان</numerusform>
            <numerusform>%n مُدخَلات</numerusform>
            <numerusform>%n مُدخَلًا</numerusform>
            <numerusform>%n مُدخَل</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>اختيار المدخلات</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>الجلسات النشطة</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>الجلسات النشطة:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>قطع الاتصال بالكل</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>لا توجد جلسات نشطة</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>‏Pendrel: التوقيع مطلوب</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>هل تريد الاتصال بهذا الموقع؟</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>رسوم الشبكة:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>النطاق:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>قراءة فقط (للمراقبة فقط)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>يستطيع هذا الموقع رؤية الأرصدة والأصول والسجل للحسابات التي تشاركها. ولا يستطيع الإنفاق أو التوقيع.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>ملاحظة الخصوصية: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>مشاركة الوصول للمراقبة فقط (الواصف/xpub ومفتاح التعمية الرئيسي في Liquid) تكشف لهذا الموقع نشاطك الكامل السابق والمستقبلي في الحسابات المختارة. لا تتصل إلا بمواقع تثق بها.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانيتان</numerusform>
            <numerusform>مدة الصلاحية: %n ثوانٍ</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
            <numerusform>مدة الصلاحية: %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>بثّ</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>سماح</translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[محلي]</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>توقيع تلقائي</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>الجلسات النشطة</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>لا توجد جلسات نشطة</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>قطع الاتصال بالكل</translation>
    </message>
</context>
<context>
    <name>TopSwapButtons</name>
    <message>
        <source>Peg-In</source>
        <translation>ربط الدخول</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>ربط الخروج</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>مُستلَم</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>مُرسَل</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>ربط الدخول</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>ربط الخروج</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>مخرجات متعددة</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>غير مؤكدة</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>مؤكدة</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation>المعاملات</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>المُسلَّم</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المُستلَم</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>رسوم الشبكة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>معرّف المعاملة</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>عرض في مستكشف خارجي</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation>ملاحظاتي</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>مرئية لك فقط</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>مخرجات متعددة</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>ملاحظاتي</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>مرئية لك فقط</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>يُرجى تسجيل معرّف AMP لدى</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>احفظ عبارة الاسترداد المكوّنة من 12 كلمة</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>يُرجى التأكد من كتابة عبارة الاسترداد المكوّنة من 12 كلمة وحفظها. فبدون عبارة الاسترداد لا توجد أي وسيلة لاستعادة الوصول إلى محفظتك، وستُفقد جميع الأرصدة نهائيًا دون أي سبيل لاستردادها.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>تذكّر أن تحتفظ دائمًا بنسخة محفوظة بأمان دون اتصال.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>تأكيد الكلمات</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>اختر الكلمة الصحيحة</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>عذرًا!</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>لقد اخترت كلمات خاطئة</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>عرض الكلمات الـ12 مجددًا</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>تم بنجاح!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>احفظ كلماتك الـ12 في مكان آمن ولا تطلع عليها أحدًا</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>هل تريد إنشاء نسخة احتياطية من محفظتك؟</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>احمِ أصولك بحفظ عبارة الاسترداد المكوّنة من 12 كلمة، فهي تتيح استعادة محفظتك</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>هل تريد بالتأكيد المتابعة دون إنشاء نسخة احتياطية أولًا؟</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>يوصي Corvanta بشدة بإنشاء نسخة احتياطية من محفظتك قبل الاحتفاظ بأي أرصدة، وإلا فقد تُفقد أموالك نهائيًا دون رجعة</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>نسخ محفظتي احتياطيًا</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>تخطي الآن</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>هل تريد تفعيل المصادقة البيومترية؟</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>احمِ مفاتيحك بتفعيل المصادقة البيومترية</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>واصفات المحفظة</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>يستطيع كل من يملك هذه الواصفات رؤية سجل معاملاتك الكامل ونشاطك المستقبلي، لكنه لا يستطيع إنفاق أموالك. لا تشاركها إلا مع محافظ تثق بها.</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>‏SegWit أصلي</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>‏SegWit متداخل</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>عبارة الاسترداد المكوّنة من 12 كلمة هي النسخة الاحتياطية لمحفظتك. اكتبها واحفظها في مكان آمن، ويُفضَّل أن يكون دون اتصال.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>عبارة الاسترداد المكوّنة من 24 كلمة هي النسخة الاحتياطية لمحفظتك. اكتبها واحفظها في مكان آمن، ويُفضَّل أن يكون دون اتصال.</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>الكلمة رقم {}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>أدخل عبارة الاسترداد</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 كلمة</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 كلمة</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>تعذّر فتح قفل محفظتك. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>افتح قفل محفظتك</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>المس لفتح القفل</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>فتح القفل</translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation>اضغط رجوع مرة أخرى للخروج</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>سعر الوحدة</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>أصبح مبلغ الأمر أقل من الحد الأدنى بعد تنفيذه جزئيًا، أو لا توجد UTXOs</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>لا توجد UTXOs كافية لتغطية المبلغ المطلوب</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>دون اتصال</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>عبر الإنترنت</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاص</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>شراء</translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation>لا توجد أوامر قائمة</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation>بيانات رمز PIN لهذه المحفظة مفقودة.</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>لم يعد من الممكن فتح المحفظة المخزّنة.</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>لم يُسلِّم مخزن المفاتيح مفتاح المحفظة: </translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>عبارة الاسترداد المخزّنة غير صالحة.</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>تعذّر فتح المحفظة</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>إعادة تعيين المحفظة؟ لن يمكن بعدها استردادها إلا باستخدام عبارة الاسترداد.</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>إعادة تعيين المحفظة</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>عرضها الآن؟ يستطيع كل من يراها الاستيلاء على أموال المحفظة.</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>توقيع طلبات هذا الموقع دون السؤال؟</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>الإرسال الآن؟</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>حذف المحفظة من هذا الكمبيوتر؟ لن يمكن بعدها استردادها إلا باستخدام عبارة الاسترداد.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>المتابعة؟</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>يُرجى التأكيد</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation>نسخ عبارة الاسترداد</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>تستطيع البرامج الأخرى قراءة الحافظة. ستبقى العبارة فيها لمدة 60 ثانية. نسخها؟</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>تعذّر تخزين المحفظة على هذا الكمبيوتر. تحقّق من أن مخزن مفاتيح النظام يعمل، أو احمِ المحفظة برمز PIN.</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>المصادقة البيومترية غير متاحة على هذا الجهاز.</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>تعذّر حفظ اختيار الشبكة.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>ملف المخرجات JSON (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>عنوان غير صالح</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>مسار غير صالح أو ألغى المستخدم العملية</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>عنوان BIP21 غير صالح</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>نسخ الواصف</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>سيُنسخ الواصف إلى حافظة النظام وقد يبقى فيها، خارج سيطرة Corvanta، إلى أن تمسحها.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>‏Pendrel: التوقيع مطلوب</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>‏Pendrel: طلب اتصال</translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>فتح القفل</translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation>تعذّر تأكيد الأمر. يُرجى مراجعة أوامرك.</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>لا يمكن تعديل أمر دون اتصال</translation>
    </message>
</context>
<context>
    <name>corvanta::app::Pegs</name>
    <message>
        <source>Peg-Out</source>
        <translation>ربط الخروج</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>ربط الدخول</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>مبادلة</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>عنوان خاطئ</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>يُرجى إدخال مبلغ صحيح</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>يُرجى إدخال عنوان {} صحيح</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>فشلت إضافة معرّف AMP. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>عنوان غير صالح</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>لا تحتوي هذه المحفظة على أي من الأصل المطلوب</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>اختر أصلًا</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>أدخل عنوانًا</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>أدخل مبلغًا</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>مبلغ غير صالح</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>أدخل مبلغًا أكبر من الصفر</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>الأموال غير كافية</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>ملف المخرجات JSON (*.json)</translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation> sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation>لم يؤكد Jade هذا العنوان</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>عنوان BIP21 غير صالح</translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
</context>
</TS>
