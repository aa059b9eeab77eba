<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>Общая стоимость</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Зарегистрируйте AMP ID для торговли ценными бумагами</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Если вы пропустите этот шаг, это можно сделать позже, нажав значок «AMP ID» в настольной версии</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>ПРОВЕРКА...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>ЗАРЕГИСТРИРОВАН</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ЗАРЕГИСТРИРОВАТЬ</translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation>Ценные бумаги в листинге</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Об активе</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>Домен эмитента</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>В обращении</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID актива</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Адрес для кошелька ценных бумаг AMP создан</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Адрес для обычного кошелька создан</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Адрес получения</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Формат адреса</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Проверен</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Адрес AMP скопирован</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Адрес Liquid скопирован</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>Раскрытые данные</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>Скрытые данные</translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>Ошибка котировки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>Ошибка загрузки адресов</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Кошелёк</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Внешний</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Несколько</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>Скрыть пустые</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>Сведения об адресе</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Обозреватель</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>Раскрытый адрес:</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID актива</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>Актив в обозревателе</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Транзакция</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>Раскрыто</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>Транзакций:</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>Отсканируйте QR-код в приложении Auth eID, чтобы войти</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. Откройте приложение Auth eID на телефоне.
2. Нажмите значок QR в приложении Auth eID.
3. Наведите камеру на QR-код в этом поле.</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Нет приложения Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Начните здесь</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ОТКРЫТЬ В БРАУЗЕРЕ</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>Зарегистрируйте AMP ID для торговли ценными бумагами</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>Если вы пропустите этот шаг, это можно сделать позже, нажав значок «AMP ID» в настольной версии</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>Домен эмитента</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>В обращении</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>Открыть в обозревателе</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>открыть в обозревателе</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>ID актива</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation>Мин. за 30 дн.</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Макс. за 30 дн.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Изм. за 30 дн.</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Объём за 30 дн.</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Free float</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Всего выпущено</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Капит. (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Показать подробности</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>Эмитент</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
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
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>Изменить ордер</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Цена продажи за единицу</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Цена покупки за единицу</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>Разрешить локальную программу?</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>Программа на этом компьютере просит доступ к кошельку: она сможет запрашивать адреса получения и готовить платежи, которые вы проверите.</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>Программа: %1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>Отпечаток ключа (SHA-256, RSA %1 бит):</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>Разрешайте, только если вы сами запустили эту программу и она показывает тот же отпечаток.</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>ОТКЛОНИТЬ</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>РАЗРЕШИТЬ</translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation>Загружено транзакций: {}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Ошибка загрузки транзакций: {}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>Загрузка транзакций...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>Индикатор загрузки транзакций</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>Экспорт транзакции</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>Транзакция экспортирована</translation>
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
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Добро пожаловать в Corvanta</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>Ваши ключи, ваши монеты, ваши сделки</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Проблемы с подключением. Проверьте подключение к сети и перезапустите приложение.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>СОЗДАТЬ КОШЕЛЁК</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>ИМПОРТ КОШЕЛЬКА</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Выберите тип адреса</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Обычный кошелёк</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Кошелёк с одной подписью</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Ваш основной кошелёк: активы в нём защищены одним ключом, который контролируете вы.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Кошелёк ценных бумаг AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Мультиподписной кошелёк 2 из 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Ваш кошелёк ценных бумаг: в нём могут храниться активы с ограничением передачи, например BMN или CRVT, транзакции с которыми эмитент должен подписать и одобрить.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>СОЗДАТЬ</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Не удалось восстановить кошелёк. Убедитесь, что слова точно совпадают с вашей фразой восстановления.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>Краткое руководство</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>Купить Jade</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Подпишите, чтобы продолжить</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>Создание выхода обмена</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>Подпишите транзакцию обмена</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>Подпишите офлайн-транзакцию обмена</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>Разрешите экспорт главного ключа скрытия</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>Подпишите транзакцию</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>Я СОГЛАСЕН</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>Проверка лимитного ордера</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 ч</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 ч</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 ч</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ч</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 дн.</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 дн.</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 дн.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>Цена продажи за единицу</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Цена покупки за единицу</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Общая стоимость продажи:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Общая сумма покупки:</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>Тип подписи</translation>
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
        <translation>Онлайн-ордера (рекомендуется):
- Не привязаны к конкретным UTXO (расходование UTXO не отменяет онлайн-ордера).
- Могут исполняться частично, поэтому гибче.
- Сумма ордера может превышать доступный баланс кошелька.
- Цену можно изменять.
- Приложение должно быть открыто, а компьютер включён.

Офлайн-ордера:
- Привязаны к конкретным UTXO (расходование UTXO может отменить один или несколько ордеров).
- Нужен UTXO на точную сумму, поэтому может понадобиться транзакция пополнения и оплата комиссии сети.
- Сумма ордера не может превышать доступный баланс кошелька.
- Цену изменять нельзя.
- Приложению не нужно быть в сети.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>РАЗМЕСТИТЬ</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>МАКС.</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Изменения сети вступят в силу после перезапуска</translation>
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
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Сохраните фразу восстановления из 12 слов</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Обязательно запишите и сохраните фразу восстановления из 12 слов. Без неё восстановить доступ к кошельку невозможно, и все средства будут безвозвратно потеряны.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>ПОДТВЕРДИТЬ СЛОВА</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Выберите правильное слово</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>Подтвердите резервную копию: докажите, что ваши ключи записаны офлайн</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>ПОДТВЕРДИТЬ</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Не удалось восстановить кошелёк. Убедитесь, что слова точно совпадают с вашей фразой восстановления.</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>ПОКАЗАТЬ 12 СЛОВ СНОВА</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>Надёжно храните и берегите фразу восстановления кошелька. С её помощью вы восстановите кошелёк, если забудете PIN-код или потеряете устройство. Никому её не сообщайте.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Создать резервную копию кошелька?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Защитите свои активы: сохраните фразу восстановления из 12 слов, с помощью которой можно восстановить кошелёк</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Продолжить без создания резервной копии?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta настоятельно рекомендует создать резервную копию кошелька до того, как хранить в нём средства, иначе они могут быть безвозвратно потеряны</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>ПОКА ПРОПУСТИТЬ</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>СОЗДАТЬ РЕЗЕРВНУЮ КОПИЮ</translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation>Балансы:</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>Комиссия сети:</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>Получатели:</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>Импортируйте транзакцию или вставьте частное предложение обмена</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>Вставьте хеш транзакции</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>Неверный хеш или URL</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>ИМПОРТ ФАЙЛА</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>Ордер размещён</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID не зарегистрирован</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Двухэтапный</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>Следование за ценой</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Ошибка размещения ордера</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Выберите валюту</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Отправьте BTC на этот адрес</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Этот peg-in не зачислит средства в ваш кошелёк: его адрес получения вам не принадлежит. Не отправляйте на него BTC.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Не удалось проверить, что этот peg-in зачислит средства в ваш кошелёк. Не отправляйте на него BTC; повторите попытку позже.</translation>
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
        <translation>Актив</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Курс конвертации</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>Выбранная ставка комиссии</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Изменить ставку комиссии</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>Ставка комиссии для следующего блока</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Комиссия сети Bitcoin</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>Ссылка на обозреватель
(поступление)</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>Ссылка на обозреватель
(выплата)</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>ВКЛ.</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>ОТКЛ.</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Разблокируйте кошелёк</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Это занимает больше времени, чем обычно. Закройте и снова откройте приложение, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Задайте PIN-код (6–8 цифр)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>Включить защиту PIN-кодом</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation>Скрыть PIN-код</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>Показать PIN-код</translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Предложение обмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>Адрес для кошелька ценных бумаг AMP создан</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>Адрес для обычного кошелька создан</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>Адрес получения</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>Формат адреса</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>Адрес AMP скопирован</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>Адрес Liquid скопирован</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>Не удалось добавить AMP ID, или пользователь отменил операцию</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Отправить новый AMP ID для текущего кошелька?</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>Запрос отправлен. Откройте приложение Authenticate eID и подпишите, чтобы добавить AMP ID.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID отправлен</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>Выбор среды</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>Изменения вступят в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>ПЕРЕКЛЮЧИТЬ И ВЫЙТИ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation>Выбор входов</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>Кошелёк:</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>Адрес/хеш</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>Ошибка загрузки входов</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>Сведения о входах</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>Входы транзакции:</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>Итоговые суммы:</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>Комиссия сети будет показана на экране проверки транзакции.</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>Создание транзакции</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>Список выходов</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>Добавить выходы</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>Подтверждение транзакции</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Комиссия за байт</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Размер транзакции</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize со скидкой</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Комиссия сервера</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Число входов</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Число выходов</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>ЭКСПОРТ</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>ОТПРАВИТЬ</translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>Вычесть комиссию из выхода</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>Актив комиссии</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Показать фразу восстановления</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Защита PIN-кодом</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Экспорт дескрипторов</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>ВЕРСИЯ: {}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Удалить кошелёк?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Прежде чем продолжить, убедитесь, что у вас есть резервная копия кошелька.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Устройство Jade</translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message>
        <source>VERSION: {}</source>
        <translation>ВЕРСИЯ: {}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>Corvanta — свободное программное обеспечение: приведённые ниже лицензии распространяются на программу и все её компоненты.</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n лицензия</numerusform>
            <numerusform>%n лицензии</numerusform>
            <numerusform>%n лицензий</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Экспорт предыдущего журнала</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>Не удалось сохранить журнал.</translation>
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
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>Сервер доступа к сети</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Собственный сервер Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Показать серверы тестовой сети</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Использовать прокси</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Диапазон 1–65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Использовать TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN-код отключён</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN-код включён</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>Защитите кошелёк</translation>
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
        <translation>Фраза восстановления</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Копировать фразу восстановления</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation>Недостаточный баланс</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID не зарегистрирован</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>Ошибка ордера</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>Ошибка котировки ордера</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>Для частичного исполнения разместите лимитный ордер по цене покупки/продажи или используйте рыночный ордер.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>Открыть список</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Для этого актива действуют ограничения по странам</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Запрещённые страны</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>БОЛЬШЕ НЕ ПОКАЗЫВАТЬ</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Выполните следующие шаги в STOKR:</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>Проверка личности (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Анкета о рисках</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Зарегистрируйте AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Налоговый номер</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Проверка личности (KYC) может занять до 24 часов</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Активные сеансы</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>Следовать за индексной ценой</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>Новая версия приложения</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>Неподтверждённые транзакции</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>Активные ордера</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>Доступна новая версия приложения: {}. Скачать её сейчас?</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>Ссылка на обозреватель</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>Нет транзакций</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>Ошибка загрузки транзакций: {}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Подтверждения</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Несколько выходов</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>Ссылка на обозреватель
(скрытые данные)</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>Ссылка на обозреватель
(раскрытые данные)</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>Нет неподтверждённых транзакций</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>Неподписанная транзакция (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>ЭКСПОРТ ФАЙЛА</translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation>Общая стоимость</translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Дескрипторы кошелька</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Любой, у кого есть эти дескрипторы, увидит всю историю ваших транзакций и будущие операции, но не сможет потратить ваши средства. Передавайте их только кошелькам, которым доверяете.</translation>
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
        <translation>Копировать</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Введите фразу восстановления</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 слов</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 слова</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>Вставить фразу</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation>Слово №</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>История транзакций пуста</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>Торговая пара</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Двухэтапный</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>Нет активных ордеров</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>После частичного исполнения сумма ордера стала меньше минимальной, или нет UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Недостаточно UTXO для запрошенной суммы</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>Удалить ордер?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>Ставка комиссии</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>Своя ставка комиссии:</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>Новая комиссия: %1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>Рынки обмена</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Мгновенный обмен</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>Peg-In/Out</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреса</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Удалить кошелёк?</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>Подпись транзакции отклонена</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>Убедитесь, что Jade включён</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>Убедитесь, что устройство Jade подключено</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
</context>
<context>
    <name>EditOrderErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>Ошибка изменения ордера</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation>Локальный Liquid</translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation>Тестовая сеть</translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation>Локальная тестовая сеть</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>Ставка: %1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>Логотип Corvanta</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>Сменить среду</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>Добро пожаловать в Corvanta</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>Corvanta — самый простой способ отправлять, получать и обменивать активы в сети Liquid.</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>Проблемы с подключением. Проверьте подключение к сети и перезапустите приложение.</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>СОЗДАТЬ КОШЕЛЁК</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>ИМПОРТ КОШЕЛЬКА</translation>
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
        <translation>Создать адрес</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>Выберите тип адреса</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>Обычный кошелёк</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>Кошелёк с одной подписью</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>Ваш основной кошелёк: активы в нём защищены одним ключом, который контролируете вы.</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>Кошелёк ценных бумаг AMP</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>Мультиподпись 2 из 2</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>Ваш кошелёк ценных бумаг: в нём могут храниться активы с ограничением передачи, например BMN или CRVT, транзакции с которыми эмитент должен подписать и одобрить.</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>СОЗДАТЬ</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>QR</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Оплатить</translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>Не удалось восстановить кошелёк. Убедитесь, что слова точно совпадают с вашей фразой восстановления.</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>Кошелёк импортирован на это устройство</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>Обмен принят, но его транзакция %1 ещё не поступила в кошелёк. Проверьте транзакции, прежде чем снова выполнять обмен.</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>Получаете</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Поменять местами</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>Мгновенный обмен</translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation>Отдаёте</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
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
        <translation>Corvanta нужен доступ к Bluetooth для подключения аппаратных кошельков. Corvanta не использует и не хранит данные о местоположении.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Подробнее</translation>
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
        <translation>Подробности</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ЗАРЕГИСТРИРОВАТЬ</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>Подпишите, чтобы продолжить</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>Подключение к JADE</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>Введите PIN-код на JADE</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>Corvanta нужен главный ключ скрытия из Jade</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>Он позволяет показывать балансы и транзакции счетов Liquid при каждом входе до 10 раз быстрее и необходим для счетов Liquid с одной подписью.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>Подпишите транзакцию на JADE</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>Вход...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>Включите Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>Удерживайте зелёную кнопку внизу Jade, пока устройство не загрузится</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>Следуйте инструкциям на Jade</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>Выберите «Initialize», затем создание нового кошелька (New wallet)</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>РАЗРЕШИТЬ BLUETOOTH</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade готов к работе</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>Подключите устройство Jade</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>Прежде чем использовать Jade с Corvanta, закройте Blockstream Green и другие программы, которые могут его использовать.</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>Я СОГЛАСЕН</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
</context>
<context>
    <name>LimitPanelAggregate</name>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>Покупательная способность</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>Общая стоимость продажи:</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>Общая сумма покупки:</translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
</context>
<context>
    <name>LimitPanelOrderType</name>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation>Цена продажи за единицу</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>Цена покупки за единицу</translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation>Бессрочно</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 ч</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 ч</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 ч</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ч</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 дн.</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 дн.</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 дн.</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>Срок</translation>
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
        <translation>Главная</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Активы</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>Рынки</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>Обмен</translation>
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
        <translation>Эмитент</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>Регистрационный агент</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>Мин. за 30 дн.</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>Макс. за 30 дн.</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>Изм. за 30 дн.</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>Объём за 30 дн.</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>Капит. (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>Free float</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>Всего выпущено</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>Об активе</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation>Отдаёте</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продать</translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation>Индексная цена:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Последняя цена:</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продать</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Рыночный ордер</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>Лимитный ордер</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Фиксированная комиссия</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Комиссия сервера</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>MarketPriceRow</name>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>Получаете</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>Лимитный ордер</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>Рыночный ордер</translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation>Рынки</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ордера</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID не зарегистрирован</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>Зарегистрируйте AMP ID на:</translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation>Стейблкоины</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>Листинги AMP</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>Рынок токенов</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>МАКС.</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>Предложение обмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>Ошибка размещения ордера</translation>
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
        <translation>Ордер размещён</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Сторона</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>Тип ордера</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>Двухэтапный</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID не зарегистрирован</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Зарегистрируйте AMP ID на</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Удалить кошелёк?</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>Ошибка ордера</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Задать PIN-код для защиты кошелька?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Защитите кошелёк PIN-кодом</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Срок действия: %n секунда</numerusform>
            <numerusform>Срок действия: %n секунды</numerusform>
            <numerusform>Срок действия: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>Запрос на подключение</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Доступ:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>только чтение (только просмотр)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Этот сайт увидит балансы, активы и историю открытых ему счетов. Тратить средства и подписывать он не сможет.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Конфиденциальность: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Доступ только для просмотра (дескриптор/xpub и главный ключ скрытия Liquid) раскрывает этому сайту все прошлые и будущие операции выбранных счетов. Подключайтесь только к сайтам, которым доверяете.</translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation>Отправить в сеть</translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: нужна подпись</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>Нет новых уведомлений</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>Минимальная сумма: {}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>Минимальная общая сумма: {}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменён</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждён</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Истёк</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>В мемпуле</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Заменён</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>Конфликт транзакций</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>Транзакция не найдена</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO недействителен</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>Ордер отменён пользователем</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>Обмен выполнен, транзакция подтверждена</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>Срок ордера истёк</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>Обмен выполнен, транзакция в мемпуле</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>UTXO офлайн-ордера заменён другим офлайн-ордером</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>Ошибка: транзакция обмена отправлена в сеть, но подтверждена другая транзакция</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>Ошибка сервера: транзакция обмена отправлена в сеть, но её текущее состояние неизвестно</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>UTXO офлайн-ордера потрачен другой транзакцией</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>Книга ордеров</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>Индексная цена:</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>Последняя цена:</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>Нет ордеров на покупку</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Нет ордеров на продажу</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>Операция отменена: </translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>Неверный тип файла</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>Неверная версия файла</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>Синтаксическая ошибка в файле JSON</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>Ошибка структуры файла</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>Создание транзакции</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Проверить</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation>Неверный адрес</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>Кому платить</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>Выберите валюту</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>Подтверждение транзакции</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>Комиссия за байт</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>vsize со скидкой</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>Комиссия сервера</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>Число входов</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>Число выходов</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>ОТПРАВИТЬ</translation>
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
        <translation>Сумма peg-in в BTC</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>Сумма peg-out в L-BTC</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>Получено L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>Получено BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>Курс конвертации</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>Изменить ставку комиссии</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>Адрес peg-in для BTC</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>Адрес отправки L-BTC</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>Адрес получения L-BTC</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>Адрес получения BTC</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>Отправьте BTC на адрес</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>Этот peg-in не зачислит средства в ваш кошелёк: его адрес получения вам не принадлежит. Не отправляйте на него BTC.</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>Не удалось проверить, что этот peg-in зачислит средства в ваш кошелёк. Не отправляйте на него BTC; повторите попытку позже.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>Адрес Bitcoin скопирован</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>Курс конвертации: {}%</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>Суммы до {} выплачиваются сразу после 2 подтверждений в сети Bitcoin.</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>Суммы больше {} выплачиваются после 102 подтверждений в сети Bitcoin.</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>Мгновенный баланс {} общий для всех пользователей и к моменту поступления вашего платежа может оказаться меньше.</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>Отправьте BTC на этот адрес, чтобы получить L-BTC в кошелёк.</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>Любая сумма выше минимальной конвертируется после подтверждения транзакции Bitcoin.</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>Мгновенный peg-in сейчас недоступен.</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>Ваши L-BTC будут выплачены после 102 подтверждений в сети Bitcoin.</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>Минимальная сумма: {} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN-код слишком короткий</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>PIN-коды не совпадают</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>Неверный PIN-код. Осталось две попытки.</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>Неверный PIN-код. Осталась последняя попытка.
Если она не удастся, кошелёк будет удалён, и восстановить его можно будет только с помощью фразы восстановления.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>Ошибка биометрической аутентификации</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>Ошибка установки нового PIN-кода: ошибка фразы восстановления</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>Ошибка установки нового PIN-кода</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Это занимает больше времени, чем обычно. Закройте и снова откройте приложение, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>Отключить защиту PIN-кодом</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>Вход в кошелёк</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>Введите PIN-код</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>Защитите кошелёк</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>Задайте PIN-код (6–8 цифр)</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>Подтвердите PIN-код</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>Это занимает больше времени, чем обычно. Закройте и снова откройте приложение, затем повторите попытку.</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>Кошелёк защищён</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN-код добавлен</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>Задать PIN-код для защиты кошелька?</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>Защитите кошелёк PIN-кодом</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>Не удалось загрузить библиотеку corvanta_client</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>Не удалось запустить клиент: %1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>Загрузка кошелька...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>Котировка устарела</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>Время на подпись обмена истекло. Начните заново, чтобы получить новые котировки.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>Зарегистрируйте AMP ID в ROZi через Auth eID</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>Для регистрации AMP ID в ROZi нужно приложение Auth eID</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>Нет приложения Auth eID? </translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>Начните здесь</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>ЗАРЕГИСТРИРОВАТЬ</translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Не удалось добавить AMP ID. Повторите попытку.</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID отправлен</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>Отправить новый AMP ID для текущего кошелька?</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation>Выбор среды</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>ПЕРЕКЛЮЧИТЬ И ВЫЙТИ</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>Показать фразу восстановления</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>Защита PIN-кодом</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>Экспорт дескрипторов</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Удалить кошелёк</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>О нас</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>ВЕРСИЯ: {}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Собственный сервер Electrum</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Диапазон 1–65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>Использовать TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>Валют пока нет</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>Удалить кошелёк?</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>Прежде чем продолжить, убедитесь, что у вас есть резервная копия кошелька.</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>ВЕРСИЯ: {}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>Журналы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>Экспорт предыдущего журнала</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>Доступ к сети</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>Сервер доступа к сети</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>Собственный сервер Electrum</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>Показать серверы тестовой сети</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Использовать прокси</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>Диапазон 1–65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>Изменения сети вступят в силу после перезапуска</translation>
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
        <translation>Фраза восстановления</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>Копировать фразу восстановления</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Сканировать QR-код</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Вставить из буфера обмена</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>Сумма неизвестна</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>Запрещённые страны</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>Для этого актива действуют ограничения по странам</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>Запрещённые страны</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>Открыть список</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>БОЛЬШЕ НЕ ПОКАЗЫВАТЬ</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>ОТКРЫТЬ В БРАУЗЕРЕ</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. Зарегистрируйте аккаунт в STOKR</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>Необходимо пройти проверку личности (KYC)</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. Укажите AMP ID на портале STOKR</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>Выполните следующие шаги в STOKR:</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>Проверка личности (KYC) может занять до 24 часов</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>РЕГИСТРАЦИЯ В STOKR</translation>
    </message>
</context>
<context>
    <name>StokrStepsContainer</name>
    <message>
        <source>KYC</source>
        <translation>Проверка личности (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>Анкета о рисках</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>Зарегистрируйте AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Налоговый номер</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>Поменять местами</translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation>Отдаёте</translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation>Нет ордеров на покупку</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>Нет ордеров на продажу</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Продажа</translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation>Получаете</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>Баланс: неизвестен</translation>
    </message>
    <message>
        <source>Balance: {}</source>
        <translation>Баланс: {}</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountExternPegInDescription</name>
    <message>
        <source>Corvanta will generate a Peg-In address for you to deliver BTC into</source>
        <translation>Corvanta создаст адрес Peg-In, на который вы отправите BTC</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>Выбор комиссии</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>Транзакция peg-out будет отправлена в сеть Bitcoin, только когда выбранной комиссии сети хватит, чтобы майнеры обработали её и включили в блок.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>Кошелёк Corvanta автоматически создаст адрес L-BTC для получения суммы Peg-In</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>МАКС.</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n ВХОД</numerusform>
            <numerusform>%n ВХОДА</numerusform>
            <numerusform>%n ВХОДОВ</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>ВЫБРАТЬ ВХОДЫ</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>Активные сеансы</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>Активные сеансы:</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Отключить все</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Нет активных сеансов</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: нужна подпись</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>Подключиться к этому сайту?</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>Комиссия сети:</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Доступ:</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>только чтение (только просмотр)</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>Этот сайт увидит балансы, активы и историю открытых ему счетов. Тратить средства и подписывать он не сможет.</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>Конфиденциальность: </translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>Доступ только для просмотра (дескриптор/xpub и главный ключ скрытия Liquid) раскрывает этому сайту все прошлые и будущие операции выбранных счетов. Подключайтесь только к сайтам, которым доверяете.</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>Срок действия: %n секунда</numerusform>
            <numerusform>Срок действия: %n секунды</numerusform>
            <numerusform>Срок действия: %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>Отправить в сеть</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[локально]</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>Автоподпись</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>Активные сеансы</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>Нет активных сеансов</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>Отключить все</translation>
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
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Обмен</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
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
        <translation>Откуда</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершён</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>Начат</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>Несколько выходов</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Не подтв.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждено</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Актив</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>Комиссия сети</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID транзакции</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>Открыть в обозревателе</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation>Мои заметки</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Видно только вам</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>Несколько выходов</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>Мои заметки</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>Видно только вам</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>Зарегистрируйте AMP ID на</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>Сохраните фразу восстановления из 12 слов</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>Обязательно запишите и сохраните фразу восстановления из 12 слов. Без неё восстановить доступ к кошельку невозможно, и все средства будут безвозвратно потеряны.</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>Всегда храните копию в надёжном месте офлайн.</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>ПОДТВЕРДИТЬ СЛОВА</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>Выберите правильное слово</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>ПОДТВЕРДИТЬ</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>Вы выбрали неверные слова</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>ПОКАЗАТЬ 12 СЛОВ СНОВА</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>Храните 12 слов в надёжном месте и никому их не показывайте</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>ПРОДОЛЖИТЬ</translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>Создать резервную копию кошелька?</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>Защитите свои активы: сохраните фразу восстановления из 12 слов, с помощью которой можно восстановить кошелёк</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>НЕ СЕЙЧАС</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>Продолжить без создания резервной копии?</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta настоятельно рекомендует создать резервную копию кошелька до того, как хранить в нём средства, иначе они могут быть безвозвратно потеряны</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>СОЗДАТЬ РЕЗЕРВНУЮ КОПИЮ</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>ПОКА ПРОПУСТИТЬ</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>Включить биометрическую аутентификацию?</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>Защитите ключи с помощью биометрической аутентификации</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>Дескрипторы кошелька</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>Любой, у кого есть эти дескрипторы, увидит всю историю ваших транзакций и будущие операции, но не сможет потратить ваши средства. Передавайте их только кошелькам, которым доверяете.</translation>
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
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Фраза восстановления из 12 слов — это резервная копия вашего кошелька. Запишите её и храните в надёжном месте, лучше офлайн.</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>Фраза восстановления из 24 слов — это резервная копия вашего кошелька. Запишите её и храните в надёжном месте, лучше офлайн.</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>Слово №{}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>Фраза восстановления</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 слов</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 слова</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>Не удалось разблокировать кошелёк. Повторите попытку.</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>Разблокируйте кошелёк</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>Коснитесь, чтобы разблокировать</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>РАЗБЛОКИРОВАТЬ</translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation>Нажмите «Назад» ещё раз, чтобы выйти</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>После частичного исполнения сумма ордера стала меньше минимальной, или нет UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>Недостаточно UTXO для запрошенной суммы</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Частный</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публичный</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation>Нет активных ордеров</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Подключение...</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation>Данные PIN-кода этого кошелька отсутствуют.</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>Сохранённый кошелёк больше не открывается.</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>Хранилище ключей не выдало ключ кошелька: </translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>Сохранённая фраза восстановления недействительна.</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>Не удалось открыть кошелёк</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>Сбросить кошелёк? После этого восстановить его можно будет только с помощью фразы восстановления.</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>СБРОСИТЬ КОШЕЛЁК</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>ПОВТОРИТЬ</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>Показать её сейчас? Любой, кто её увидит, сможет забрать средства кошелька.</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>Подписывать запросы этого сайта без подтверждения?</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>Отправить сейчас?</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>Удалить кошелёк с этого компьютера? После этого восстановить его можно будет только с помощью фразы восстановления.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Подтвердите</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>ПОДТВЕРДИТЬ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation>Копировать фразу восстановления</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>Другие программы могут читать буфер обмена. Фраза останется в нём 60 секунд. Скопировать?</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>Не удалось сохранить кошелёк на этом компьютере. Убедитесь, что системное хранилище ключей работает, или защитите кошелёк PIN-кодом.</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>Биометрическая аутентификация недоступна на этом устройстве.</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>Не удалось сохранить выбор сети.</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Выходы в JSON (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Неверный адрес</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>Неверный путь или отменено пользователем</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Неверный адрес BIP21</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>Копировать дескриптор</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>Дескриптор будет скопирован в системный буфер обмена и может оставаться там вне контроля Corvanta, пока вы его не очистите.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel: нужна подпись</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>Pendrel: запрос на подключение</translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation>Не удалось подтвердить ордер. Проверьте свои ордера.</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>Офлайн-ордер нельзя изменить</translation>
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
        <translation>Обмен</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>Неверный адрес</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>Введите правильную сумму</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>Введите правильный адрес {}</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>Не удалось добавить AMP ID. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>Неверный адрес</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>В этом кошельке нет запрошенного актива</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>Выберите актив</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>Введите адрес</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>Введите сумму</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Неверная сумма</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>Введите сумму больше нуля</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Недостаточно средств</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>Выходы в JSON (*.json)</translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation> sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation>Jade не подтвердил этот адрес</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>Неверный адрес BIP21</translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
</TS>
