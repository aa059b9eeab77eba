<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Accounts</name>
    <message>
        <source>Total Value</source>
        <translation>总价值</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
</context>
<context>
    <name>AmpIdPanel</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>AmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>注册您的 AMP ID 以交易证券</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>如果跳过此步骤，您以后可在桌面版中点击“AMP ID”图标完成</translation>
    </message>
</context>
<context>
    <name>AmpServiceRegisterBox</name>
    <message>
        <source>CHECKING...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>REGISTERED</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Listed securities</source>
        <translation>上市证券</translation>
    </message>
</context>
<context>
    <name>AssetDetails</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>资产信息</translation>
    </message>
    <message>
        <source>Issuer domain</source>
        <translation>发行方域名</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理机构</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>流通量</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>资产 ID</translation>
    </message>
</context>
<context>
    <name>AssetReceiveScreen</name>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>已生成 AMP 证券钱包地址</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>已生成普通钱包地址</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>接收地址</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>地址格式</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>已验证</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>已复制 AMP 地址</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>已复制 Liquid 地址</translation>
    </message>
</context>
<context>
    <name>BlindedButton</name>
    <message>
        <source>Unblinded data</source>
        <translation>非盲化数据</translation>
    </message>
    <message>
        <source>Blinded data</source>
        <translation>盲化数据</translation>
    </message>
</context>
<context>
    <name>CopyIconButton</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>CsvExportButton</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>CustomBackButton</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DAcceptQuoteErrorDialog</name>
    <message>
        <source>Quote error</source>
        <translation>报价错误</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DAddresses</name>
    <message>
        <source>Error loading addresses</source>
        <translation>地址加载失败</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>钱包</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多个</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>AMP</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Hide empty</source>
        <translation>隐藏空地址</translation>
    </message>
    <message>
        <source>Address details</source>
        <translation>地址详情</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>区块浏览器</translation>
    </message>
    <message>
        <source>Unblinded address:</source>
        <translation>非盲化地址：</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>资产 ID</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Asset in the explorer</source>
        <translation>在区块浏览器中查看资产</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Blinded</source>
        <translation>盲化</translation>
    </message>
    <message>
        <source>Unblinded</source>
        <translation>非盲化</translation>
    </message>
    <message>
        <source>#Tx:</source>
        <translation>交易数：</translation>
    </message>
</context>
<context>
    <name>DAmpLogin</name>
    <message>
        <source>Scan QR code in Auth eID App to login</source>
        <translation>请用 Auth eID 应用扫描二维码登录</translation>
    </message>
    <message>
        <source>1. Open the Auth eID App on your mobile phone.
2. Tap the QR symbol on the Auth eID App.
3. Point the camera at the QR code in this field.</source>
        <translation>1. 在手机上打开 Auth eID 应用。
2. 点按 Auth eID 应用中的二维码图标。
3. 将摄像头对准此处的二维码。</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>还没有 Auth eID 应用？</translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>从这里开始</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>在浏览器中打开</translation>
    </message>
</context>
<context>
    <name>DAmpRegister</name>
    <message>
        <source>Register your AMP ID to trade securities</source>
        <translation>注册您的 AMP ID 以交易证券</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>If you skip this step, you can do so at a later date by pressing the AMP ID &quot;icon&quot; on desktop</source>
        <translation>如果跳过此步骤，您以后可在桌面版中点击“AMP ID”图标完成</translation>
    </message>
</context>
<context>
    <name>DAssetInfo</name>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Issuer Domain</source>
        <translation>发行方域名</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理机构</translation>
    </message>
    <message>
        <source>Circulating amount</source>
        <translation>流通量</translation>
    </message>
    <message>
        <source>View in Explorer</source>
        <translation>在区块浏览器中查看</translation>
    </message>
    <message>
        <source>open in explorer</source>
        <translation>在区块浏览器中打开</translation>
    </message>
    <message>
        <source>Asset ID</source>
        <translation>资产 ID</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>DBackButton</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetails</name>
    <message>
        <source>30d Low</source>
        <translation>30 天最低</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 天最高</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新价</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 天涨跌</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 天成交量</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>自由流通量</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>总发行量</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>市值 (L-BTC)</translation>
    </message>
</context>
<context>
    <name>DChartsAssetDetailsHeader</name>
    <message>
        <source>Hide details</source>
        <translation>隐藏详情</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>显示详情</translation>
    </message>
</context>
<context>
    <name>DChartsAssetPairDetails</name>
    <message>
        <source>Issuer</source>
        <translation>发行方</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理机构</translation>
    </message>
</context>
<context>
    <name>DConfirmPrompt</name>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DContentDialogTitle</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DEditOrderDialog</name>
    <message>
        <source>Edit order</source>
        <translation>修改订单</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>卖出单价</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>买入单价</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DEndpointKeyPrompt</name>
    <message>
        <source>Allow a local program?</source>
        <translation>允许本地程序访问？</translation>
    </message>
    <message>
        <source>A program on this computer asks to use the wallet: it can ask for receive addresses and prepare payments for you to review.</source>
        <translation>此电脑上的一个程序请求使用钱包：它可以索取接收地址，并准备付款供您审核。</translation>
    </message>
    <message>
        <source>Program: %1</source>
        <translation>程序：%1</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256, %1-bit RSA):</source>
        <translation>密钥指纹（SHA-256，%1 位 RSA）：</translation>
    </message>
    <message>
        <source>Allow it only if you started this program and it shows the same fingerprint.</source>
        <translation>仅当该程序由您本人启动且显示相同指纹时才允许。</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>允许</translation>
    </message>
</context>
<context>
    <name>DExportCsvButton</name>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
</context>
<context>
    <name>DExportCsvPopup</name>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Transactions loaded: {}</source>
        <translation>已加载交易：{}</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>交易加载失败：{}</translation>
    </message>
    <message>
        <source>Loading transactions...</source>
        <translation>正在加载交易...</translation>
    </message>
    <message>
        <source>Loading transactions indicator</source>
        <translation>交易加载进度</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DExportTxSuccess</name>
    <message>
        <source>Transaction export</source>
        <translation>导出交易</translation>
    </message>
    <message>
        <source>Transaction successfully exported</source>
        <translation>交易已导出</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DFirstLaunch</name>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>欢迎使用 Corvanta</translation>
    </message>
    <message>
        <source>Your keys, your coins, your trades</source>
        <translation>您的密钥，您的币，您的交易</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>检测到连接问题。请检查网络连接并重启应用。</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>创建新钱包</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>导入钱包</translation>
    </message>
    <message>
        <source>JADE</source>
        <translation>JADE</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>DGenerateAddressPopup</name>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>选择地址类型</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>普通钱包</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>单签名钱包</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>您的默认钱包，其中的资产由您掌控的单个密钥保护。</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP 证券钱包</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2-of-2 多重签名钱包</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>您的证券钱包，可持有 BMN、CRVT 等转让受限资产，其交易需由发行方联署并批准。</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>生成</translation>
    </message>
</context>
<context>
    <name>DImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>无法恢复您的钱包。请确保所填单词与您的助记词完全一致。</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>DJadeImport</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Quick start guide</source>
        <translation>快速入门指南</translation>
    </message>
    <message>
        <source>Get Jade</source>
        <translation>购买 Jade</translation>
    </message>
</context>
<context>
    <name>DJadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>请签名以继续</translation>
    </message>
    <message>
        <source>Create swap output</source>
        <translation>创建兑换输出</translation>
    </message>
    <message>
        <source>Sign swap transaction</source>
        <translation>签署兑换交易</translation>
    </message>
    <message>
        <source>Sign offline swap transaction</source>
        <translation>签署离线兑换交易</translation>
    </message>
    <message>
        <source>Please allow master blinding key export</source>
        <translation>请允许导出主盲化密钥</translation>
    </message>
    <message>
        <source>Please sign tx</source>
        <translation>请签署交易</translation>
    </message>
    <message>
        <source>Please enter PIN</source>
        <translation>请输入 PIN 码</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
</context>
<context>
    <name>DLanguages</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DLicense</name>
    <message>
        <source>Terms and conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>我同意</translation>
    </message>
</context>
<context>
    <name>DLicensesDialog</name>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
</context>
<context>
    <name>DLimitPanelReviewOrderDialog</name>
    <message>
        <source>Review limit order</source>
        <translation>确认限价单</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 天</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>交易对</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Offer price per unit</source>
        <translation>卖出单价</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>买入单价</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>卖单总价值：</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>买单总金额：</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Sign type</source>
        <translation>签名方式</translation>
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
        <translation>在线订单（推荐）：
- 不绑定特定 UTXO（花费 UTXO 不会取消在线订单）。
- 可部分成交，更加灵活。
- 订单金额可超过钱包可用余额。
- 可修改价格。
- 需要应用保持打开、电脑保持运行。

离线订单：
- 绑定特定 UTXO（花费 UTXO 可能取消一个或多个订单）。
- 需要金额恰好相符的 UTXO，因此可能需要一笔注资交易并支付网络手续费。
- 订单金额不能超过钱包可用余额。
- 不可修改价格。
- 应用可以离线。</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>DMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>DNeedRestartPopupDialog</name>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>网络设置更改将在重启后生效</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DNetworkAccessOnboarding</name>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>保存您的 12 个助记词</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>请务必抄写并保存您的 12 个助记词。没有助记词，将无法恢复对钱包的访问，所有余额都将永久丢失且无法挽回。</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>确认助记词</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>选择正确的单词</translation>
    </message>
    <message>
        <source>Confirm your backup by proving you have the keys available offline</source>
        <translation>请证明您已离线保存密钥，以确认备份</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>无法恢复您的钱包。请确保所填单词与您的助记词完全一致。</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>再次查看 12 个助记词</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.</source>
        <translation>请务必妥善保护和保管您的钱包助记词。如果您忘记 PIN 码或丢失设备，可用助记词恢复钱包。切勿与任何人分享。</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>是否备份您的钱包？</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>请保存可用于恢复钱包的 12 个助记词，保护您的资产</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>DNewWalletBackupSkipPrompt</name>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>确定不先备份就继续吗？</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta 强烈建议您在存入任何资金之前备份钱包，否则您的资金可能永久丢失且无法找回</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>备份我的钱包</translation>
    </message>
</context>
<context>
    <name>DNotificationSignBalances</name>
    <message>
        <source>Balances:</source>
        <translation>余额：</translation>
    </message>
</context>
<context>
    <name>DNotificationToolbarButton</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>DNotificationsNetworkFee</name>
    <message>
        <source>Network fee:</source>
        <translation>网络手续费：</translation>
    </message>
</context>
<context>
    <name>DNotificationsSignRecipients</name>
    <message>
        <source>Recipients:</source>
        <translation>收款方：</translation>
    </message>
</context>
<context>
    <name>DOpenTxImport</name>
    <message>
        <source>Import transaction or paste private swap proposal</source>
        <translation>导入交易或粘贴私有兑换提议</translation>
    </message>
    <message>
        <source>Paste transaction hash</source>
        <translation>粘贴交易哈希</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Invalid hash or url</source>
        <translation>哈希或网址无效</translation>
    </message>
    <message>
        <source>IMPORT FILE</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>DOrderSubmitDialog</name>
    <message>
        <source>Order submit success</source>
        <translation>订单提交成功</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID 未注册</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>交易对</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>两步</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Price tracking</source>
        <translation>价格跟踪</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>订单提交失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DPasteTextField</name>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>DPaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>选择币种</translation>
    </message>
</context>
<context>
    <name>DPegIn</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>请将 BTC 发送到此地址</translation>
    </message>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>此锚定转入不会付款到您的钱包：其接收地址不属于您。请勿为其发送 BTC。</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>无法确认此锚定转入会付款到您的钱包。请勿为其发送 BTC，请稍后重试。</translation>
    </message>
</context>
<context>
    <name>DPegPopup</name>
    <message>
        <source>Peg-In</source>
        <translation>锚定转入</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>锚定转出</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>兑换比率</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Selected fee rate</source>
        <translation>所选费率</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>更改费率</translation>
    </message>
    <message>
        <source>Next block fee rate</source>
        <translation>下一区块费率</translation>
    </message>
    <message>
        <source>Bitcoin network fee</source>
        <translation>Bitcoin 网络手续费</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-in)</source>
        <translation>区块浏览器链接
（入账）</translation>
    </message>
    <message>
        <source>Link to explorer
(pay-out)</source>
        <translation>区块浏览器链接
（出账）</translation>
    </message>
</context>
<context>
    <name>DPinKeyboard</name>
    <message>
        <source>ENABLE</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DISABLE</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>DPinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>解锁您的钱包</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>输入您的 PIN 码</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DPinSetup</name>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>所需时间比平时长。请关闭并重新打开应用后再试。</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>设置 PIN 码（6-8 位数字）</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>确认 PIN 码</translation>
    </message>
    <message>
        <source>Enable PIN protection</source>
        <translation>启用 PIN 码保护</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DPinTextField</name>
    <message>
        <source>Hide PIN</source>
        <translation>隐藏 PIN 码</translation>
    </message>
    <message>
        <source>Show PIN</source>
        <translation>显示 PIN 码</translation>
    </message>
</context>
<context>
    <name>DPopupWithClose</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DPreviewOrderDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>兑换提议</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>DReceiveAddressDialog</name>
    <message>
        <source>Generate address</source>
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Address for AMP Securities wallet successfully generated</source>
        <translation>已生成 AMP 证券钱包地址</translation>
    </message>
    <message>
        <source>Address for regular wallet successfully generated</source>
        <translation>已生成普通钱包地址</translation>
    </message>
    <message>
        <source>Receiving address</source>
        <translation>接收地址</translation>
    </message>
    <message>
        <source>Address format</source>
        <translation>地址格式</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>AMP address copied</source>
        <translation>已复制 AMP 地址</translation>
    </message>
    <message>
        <source>Liquid address copied</source>
        <translation>已复制 Liquid 地址</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed or cancelled by the user</source>
        <translation>添加 AMP ID 失败或已被用户取消</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>是否为当前钱包提交新的 AMP ID？</translation>
    </message>
    <message>
        <source>The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.</source>
        <translation>请求已发送。请打开 Authenticate eID 应用并签名，以添加您的 AMP ID。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>DRoziSubmitFinishDialog</name>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID 提交成功</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DSelectEnvDialog</name>
    <message>
        <source>Select env</source>
        <translation>选择环境</translation>
    </message>
    <message>
        <source>Changes will take effect after application restart.</source>
        <translation>更改将在应用重启后生效。</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>切换并退出</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DSelectInputsPopup</name>
    <message>
        <source>Select inputs</source>
        <translation>选择输入</translation>
    </message>
    <message>
        <source>Wallet:</source>
        <translation>钱包：</translation>
    </message>
    <message>
        <source>Address/Hash</source>
        <translation>地址/哈希</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Error loading inputs</source>
        <translation>输入加载失败</translation>
    </message>
    <message>
        <source>Inputs details</source>
        <translation>输入详情</translation>
    </message>
    <message>
        <source>Transaction inputs:</source>
        <translation>交易输入：</translation>
    </message>
    <message>
        <source>Total amounts:</source>
        <translation>总金额：</translation>
    </message>
    <message>
        <source>Network fees will be visible on the transaction review screen.</source>
        <translation>网络手续费将在交易确认页面显示。</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
</context>
<context>
    <name>DSendPopup</name>
    <message>
        <source>Create transaction</source>
        <translation>创建交易</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Outputs list</source>
        <translation>输出列表</translation>
    </message>
    <message>
        <source>Add more outputs</source>
        <translation>添加输出</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Confirm transaction</source>
        <translation>确认交易</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>每字节手续费</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>交易大小</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>折扣 vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>服务器手续费</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>输入数量</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>输出数量</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>EXPORT TX</source>
        <translation>导出交易</translation>
    </message>
    <message>
        <source>BROADCAST</source>
        <translation>广播</translation>
    </message>
</context>
<context>
    <name>DSendPopupAddressAmountItem</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>DSendPopupDeductFee</name>
    <message>
        <source>Deduct fee from output</source>
        <translation>从输出中扣除手续费</translation>
    </message>
    <message>
        <source>Fee asset</source>
        <translation>手续费资产</translation>
    </message>
</context>
<context>
    <name>DSettings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>查看我的助记词</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>PIN 码保护</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>导出仅观察描述符</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
</context>
<context>
    <name>DSettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>版本：{}</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DSettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DSettingsDeleteWallet</name>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>确定要删除钱包吗？</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>继续之前，请确保您已备份钱包。</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>DSettingsJadeDevice</name>
    <message>
        <source>Jade device</source>
        <translation>Jade 设备</translation>
    </message>
</context>
<context>
    <name>DSettingsLicenses</name>
    <message>
        <source>VERSION: {}</source>
        <translation>版本：{}</translation>
    </message>
    <message>
        <source>Corvanta is free software: the licences below cover the program and every component it contains.</source>
        <translation>Corvanta 是自由软件：以下许可证涵盖本程序及其包含的所有组件。</translation>
    </message>
    <message numerus="yes">
        <source>%n licenses</source>
        <translation>
            <numerusform>%n 个许可证</numerusform>
        </translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DSettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>导出上次日志</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>无法保存日志。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccess</name>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DSettingsNetworkAccessContent</name>
    <message>
        <source>Network access server</source>
        <translation>网络访问服务器</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>个人 Electrum 服务器</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>显示测试网服务器</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>范围 1-65535</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>使用 TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DSettingsPinDisableSuccess</name>
    <message>
        <source>PIN successfully disabled</source>
        <translation>PIN 码已停用</translation>
    </message>
</context>
<context>
    <name>DSettingsPinSuccess</name>
    <message>
        <source>PIN successfully enabled</source>
        <translation>PIN 码已启用</translation>
    </message>
    <message>
        <source>Protect your wallet</source>
        <translation>保护您的钱包</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DSettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>助记词</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>复制助记词</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DStartOrderErrorDialog</name>
    <message>
        <source>Insufficient balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID 未注册</translation>
    </message>
    <message>
        <source>Order error</source>
        <translation>订单错误</translation>
    </message>
    <message>
        <source>Order quote error</source>
        <translation>订单报价错误</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>For partial fills, please place a limit order at the bid/offer price, or use the market order function.</source>
        <translation>如需部分成交，请以买价/卖价下限价单，或使用市价单功能。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DStokrCountryBlacklistDropdown</name>
    <message>
        <source>Open the list</source>
        <translation>打开列表</translation>
    </message>
</context>
<context>
    <name>DStokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>此资产有国家/地区限制</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>受限国家/地区</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
</context>
<context>
    <name>DStokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>请在 STOKR 上完成以下步骤：</translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>身份验证 (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>风险问卷</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>注册您的 AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>税号</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>身份验证 (KYC) 最长可能需要 24 小时</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
</context>
<context>
    <name>DTextIconContainer</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>DTolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>活跃会话</translation>
    </message>
</context>
<context>
    <name>DTrackingPrice</name>
    <message>
        <source>Track index price</source>
        <translation>跟踪指数价格</translation>
    </message>
</context>
<context>
    <name>DTxAndOrdersPanel</name>
    <message>
        <source>New app release</source>
        <translation>新版本发布</translation>
    </message>
    <message>
        <source>Unconfirmed transactions</source>
        <translation>未确认交易</translation>
    </message>
    <message>
        <source>Working orders</source>
        <translation>当前订单</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>New app version available: {}. Would you like to download it now?</source>
        <translation>有新版本可用：{}。是否立即下载？</translation>
    </message>
</context>
<context>
    <name>DTxBlindedUrlIconButton</name>
    <message>
        <source>Link to explorer</source>
        <translation>区块浏览器链接</translation>
    </message>
</context>
<context>
    <name>DTxHistory</name>
    <message>
        <source>No transactions</source>
        <translation>暂无交易</translation>
    </message>
    <message>
        <source>Error loading transactions: {}</source>
        <translation>交易加载失败：{}</translation>
    </message>
</context>
<context>
    <name>DTxHistoryHeader</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>确认数</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
</context>
<context>
    <name>DTxHistoryRow</name>
    <message>
        <source>Multiple outputs</source>
        <translation>多个输出</translation>
    </message>
</context>
<context>
    <name>DTxPopup</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>已支付</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Link to explorer
(blinded data)</source>
        <translation>区块浏览器链接
（盲化数据）</translation>
    </message>
    <message>
        <source>Link to explorer
(unblinded data)</source>
        <translation>区块浏览器链接
（非盲化数据）</translation>
    </message>
</context>
<context>
    <name>DUnconfirmedTx</name>
    <message>
        <source>No unconfirmed transactions</source>
        <translation>暂无未确认交易</translation>
    </message>
</context>
<context>
    <name>DViewTxPopup</name>
    <message>
        <source>Unsigned transaction (PSET)</source>
        <translation>未签名交易 (PSET)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>EXPORT FILE</source>
        <translation>导出文件</translation>
    </message>
</context>
<context>
    <name>DWalletAssetsPanel</name>
    <message>
        <source>Total Value</source>
        <translation>总价值</translation>
    </message>
</context>
<context>
    <name>DWalletDescriptors</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>钱包描述符</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>任何拥有这些描述符的人都能看到您的全部交易历史记录和今后的活动，但无法动用您的资金。请仅与您信任的钱包分享。</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>原生 SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>嵌套 SegWit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>DWalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>输入您的助记词</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 个单词</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 个单词</translation>
    </message>
    <message>
        <source>Paste mnemonic</source>
        <translation>粘贴助记词</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>DWordLine</name>
    <message>
        <source>Word #</source>
        <translation>单词 #</translation>
    </message>
</context>
<context>
    <name>DWorkingHistoryOrders</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>No transactions history</source>
        <translation>暂无交易历史记录</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>DWorkingOrders</name>
    <message>
        <source>Trading pair</source>
        <translation>交易对</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>两步</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>No working orders</source>
        <translation>暂无当前订单</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>部分成交后订单金额低于最低值，或没有可用 UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>UTXO 不足以支付所请求的金额</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
</context>
<context>
    <name>DeleteOrderDialog</name>
    <message>
        <source>Delete order?</source>
        <translation>删除订单？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>DesktopFeeRatesDialog</name>
    <message>
        <source>Fee Rate</source>
        <translation>费率</translation>
    </message>
    <message>
        <source>Custom fee rate:</source>
        <translation>自定义费率：</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>New fee: %1</source>
        <translation>新的手续费：%1</translation>
    </message>
    <message>
        <source> sat</source>
        <translation> sat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DesktopMainBottomNavigationBar</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Swap Markets</source>
        <translation>兑换市场</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>即时兑换</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>锚定转入/转出</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>确定要删除钱包吗？</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Transaction sign declined</source>
        <translation>交易签名被拒绝</translation>
    </message>
    <message>
        <source>Please ensure your Jade is turned on</source>
        <translation>请确保您的 Jade 已开机</translation>
    </message>
    <message>
        <source>Please ensure your Jade device is connected</source>
        <translation>请确保您的 Jade 设备已连接</translation>
    </message>
</context>
<context>
    <name>DownloadNewReleaseButton</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>DropdownAmountBalanceLine</name>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
</context>
<context>
    <name>EditOrderErrorDialog</name>
    <message>
        <source>Order edit error</source>
        <translation>订单修改失败</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>EnvBanner</name>
    <message>
        <source>Local Liquid</source>
        <translation>本地 Liquid</translation>
    </message>
    <message>
        <source>Testnet</source>
        <translation>测试网</translation>
    </message>
    <message>
        <source>Local Testnet</source>
        <translation>本地测试网</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>TRY AGAIN</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>FeeRatesDropdown</name>
    <message>
        <source>Fee rate: %1 sat/vbyte</source>
        <translation>费率：%1 sat/vbyte</translation>
    </message>
</context>
<context>
    <name>FirstLaunchNetworkSettingsButton</name>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>FirstLaunchPage</name>
    <message>
        <source>Corvanta logo image</source>
        <translation>Corvanta 标志</translation>
    </message>
    <message>
        <source>Change environment</source>
        <translation>切换环境</translation>
    </message>
    <message>
        <source>Welcome in Corvanta</source>
        <translation>欢迎使用 Corvanta</translation>
    </message>
    <message>
        <source>Corvanta is the easiest way to send, receive and swap on the Liquid network.</source>
        <translation>Corvanta 是在 Liquid 网络上发送、接收和兑换资产的最简单方式。</translation>
    </message>
    <message>
        <source>Connection issues detected. Check your network connection and restart the app.</source>
        <translation>检测到连接问题。请检查网络连接并重启应用。</translation>
    </message>
    <message>
        <source>CREATE NEW WALLET</source>
        <translation>创建新钱包</translation>
    </message>
    <message>
        <source>IMPORT WALLET</source>
        <translation>导入钱包</translation>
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
        <translation>生成地址</translation>
    </message>
    <message>
        <source>Select address type</source>
        <translation>选择地址类型</translation>
    </message>
    <message>
        <source>Regular wallet</source>
        <translation>普通钱包</translation>
    </message>
    <message>
        <source>Single-signature wallet</source>
        <translation>单签名钱包</translation>
    </message>
    <message>
        <source>Your default wallet which contains asset are secured by a single key under your control.</source>
        <translation>您的默认钱包，其中的资产由您掌控的单个密钥保护。</translation>
    </message>
    <message>
        <source>AMP Securities wallet</source>
        <translation>AMP 证券钱包</translation>
    </message>
    <message>
        <source>2-of-2 multi-signature wallet</source>
        <translation>2-of-2 多重签名钱包</translation>
    </message>
    <message>
        <source>Your securities wallet which may hold Transfer Restricted assets, such as BMN or CRVT, which require the issuer to co-sign and approve transactions.</source>
        <translation>您的证券钱包，可持有 BMN、CRVT 等转让受限资产，其交易需由发行方联署并批准。</translation>
    </message>
    <message>
        <source>GENERATE</source>
        <translation>生成</translation>
    </message>
</context>
<context>
    <name>Home</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>QR</source>
        <translation>扫码</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>付款</translation>
    </message>
</context>
<context>
    <name>ImportWalletError</name>
    <message>
        <source>Oops!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.</source>
        <translation>无法恢复您的钱包。请确保所填单词与您的助记词完全一致。</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>ImportWalletSuccess</name>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>You have successfully imported your wallet to this device</source>
        <translation>您已成功将钱包导入此设备</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>InstantSwap</name>
    <message>
        <source>Low balance</source>
        <translation>余额不足</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>The swap was accepted, but its transaction %1 has not reached the wallet yet. Check your transactions before you swap again.</source>
        <translation>兑换已被接受，但其交易 %1 尚未到达钱包。再次兑换前，请先查看您的交易。</translation>
    </message>
</context>
<context>
    <name>InstantSwapBottomDropdownAmountTextField</name>
    <message>
        <source>Receive</source>
        <translation>获得</translation>
    </message>
</context>
<context>
    <name>InstantSwapDividerButton</name>
    <message>
        <source>Swap sides</source>
        <translation>互换方向</translation>
    </message>
</context>
<context>
    <name>InstantSwapTitle</name>
    <message>
        <source>Instant Swap</source>
        <translation>即时兑换</translation>
    </message>
</context>
<context>
    <name>InstantSwapTopDropdownAmountTextField</name>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
</context>
<context>
    <name>InsufficientFundsDialog</name>
    <message>
        <source>Insufficient funds</source>
        <translation>资金不足</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>所需</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>JadeBluetoothPermission</name>
    <message>
        <source>Corvanta needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by Corvanta.</source>
        <translation>Corvanta 需要蓝牙权限才能连接硬件钱包。Corvanta 不会使用或保存位置数据。</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>更多信息</translation>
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
        <translation>详情</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>JadeInfoDialog</name>
    <message>
        <source>Please sign to continue</source>
        <translation>请签名以继续</translation>
    </message>
    <message>
        <source>Connecting to JADE</source>
        <translation>正在连接 JADE</translation>
    </message>
    <message>
        <source>Enter PIN on JADE</source>
        <translation>请在 JADE 上输入 PIN 码</translation>
    </message>
    <message>
        <source>Corvanta needs the master blinding key from Jade</source>
        <translation>Corvanta 需要 Jade 的主盲化密钥</translation>
    </message>
    <message>
        <source>To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.</source>
        <translation>用于在每次登录时将 Liquid 账户的余额和交易显示速度提升至多 10 倍，且使用 Liquid 单签名账户时必不可少。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Sign transaction on JADE</source>
        <translation>请在 JADE 上签署交易</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
</context>
<context>
    <name>JadeLogin</name>
    <message>
        <source>Logging in...</source>
        <translation>正在登录...</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageOne</name>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Power on Jade</source>
        <translation>打开 Jade</translation>
    </message>
    <message>
        <source>Hold the green button in the bottom of Jade until it boots up</source>
        <translation>按住 Jade 底部的绿色按钮，直到设备启动</translation>
    </message>
</context>
<context>
    <name>JadePermissionPageTwo</name>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Follow the instructions on Jade</source>
        <translation>按照 Jade 上的说明操作</translation>
    </message>
    <message>
        <source>Select initialize and choose to create a New wallet</source>
        <translation>选择“Initialize”，然后选择创建新钱包（New wallet）</translation>
    </message>
    <message>
        <source>GIVE BLUETOOTH PERMISSIONS</source>
        <translation>授予蓝牙权限</translation>
    </message>
</context>
<context>
    <name>JadeWaiting</name>
    <message>
        <source>Jade is ready to start</source>
        <translation>Jade 已准备就绪</translation>
    </message>
    <message>
        <source>Please connect your Jade device</source>
        <translation>请连接您的 Jade 设备</translation>
    </message>
    <message>
        <source>Before using Jade with Corvanta, you should stop Blockstream Green and any other programs that may be using it.</source>
        <translation>在 Corvanta 中使用 Jade 之前，请关闭 Blockstream Green 及其他可能正在使用它的程序。</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>LicenseTerms</name>
    <message>
        <source>Terms and conditions</source>
        <translation>条款和条件</translation>
    </message>
    <message>
        <source>I AGREE</source>
        <translation>我同意</translation>
    </message>
</context>
<context>
    <name>LimitAmountTextField</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
</context>
<context>
    <name>LimitPanelAggregate</name>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Buying power</source>
        <translation>购买力</translation>
    </message>
    <message>
        <source>Aggregate offer value:</source>
        <translation>卖单总价值：</translation>
    </message>
    <message>
        <source>Aggregate bid amount:</source>
        <translation>买单总金额：</translation>
    </message>
</context>
<context>
    <name>LimitPanelOfflineSwap</name>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
</context>
<context>
    <name>LimitPanelOrderType</name>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
</context>
<context>
    <name>LimitPriceTextField</name>
    <message>
        <source>Offer price per unit</source>
        <translation>卖出单价</translation>
    </message>
    <message>
        <source>Bid price per unit</source>
        <translation>买入单价</translation>
    </message>
</context>
<context>
    <name>LimitTtlPopupMenu</name>
    <message>
        <source>Unlimited</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>6h</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>3d</source>
        <translation>3 天</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>TTL</source>
        <translation>有效期</translation>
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
        <translation>首页</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Markets</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Instant Swap</source>
        <translation>即时兑换</translation>
    </message>
    <message>
        <source>Peg-In/Out</source>
        <translation>锚定转入/转出</translation>
    </message>
</context>
<context>
    <name>MarketAssetDetails</name>
    <message>
        <source>Issuer</source>
        <translation>发行方</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Registration Agent</source>
        <translation>登记代理机构</translation>
    </message>
    <message>
        <source>30d Low</source>
        <translation>30 天最低</translation>
    </message>
    <message>
        <source>30d High</source>
        <translation>30 天最高</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最新价</translation>
    </message>
    <message>
        <source>30d Change</source>
        <translation>30 天涨跌</translation>
    </message>
    <message>
        <source>30d Vol</source>
        <translation>30 天成交量</translation>
    </message>
    <message>
        <source>Market cap (L-BTC)</source>
        <translation>市值 (L-BTC)</translation>
    </message>
    <message>
        <source>Free float</source>
        <translation>自由流通量</translation>
    </message>
    <message>
        <source>Total float</source>
        <translation>总发行量</translation>
    </message>
    <message>
        <source>Asset info</source>
        <translation>资产信息</translation>
    </message>
</context>
<context>
    <name>MarketChartsPopup</name>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>MarketDeliverRow</name>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
</context>
<context>
    <name>MarketHeader</name>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
</context>
<context>
    <name>MarketIndexPrice</name>
    <message>
        <source>Index price:</source>
        <translation>指数价格：</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>最新价：</translation>
    </message>
</context>
<context>
    <name>MarketLowBalanceError</name>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
</context>
<context>
    <name>MarketOrderPanel</name>
    <message>
        <source>Product</source>
        <translation>交易对</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>市价单</translation>
    </message>
    <message>
        <source>Limit order</source>
        <translation>限价单</translation>
    </message>
</context>
<context>
    <name>MarketPanel</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
</context>
<context>
    <name>MarketPreviewOrderDialogCommonBody</name>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>固定手续费</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>服务器手续费</translation>
    </message>
    <message>
        <source>Time-to-live</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>%1 s.</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>MarketPriceRow</name>
    <message>
        <source>Price</source>
        <translation>价格</translation>
    </message>
</context>
<context>
    <name>MarketReceiveRow</name>
    <message>
        <source>Receive</source>
        <translation>获得</translation>
    </message>
</context>
<context>
    <name>MarketSelectPopup</name>
    <message>
        <source>Product</source>
        <translation>交易对</translation>
    </message>
</context>
<context>
    <name>MarketSwapAmount</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
</context>
<context>
    <name>MarketTypeButton</name>
    <message>
        <source>Limit order</source>
        <translation>限价单</translation>
    </message>
    <message>
        <source>Market order</source>
        <translation>市价单</translation>
    </message>
</context>
<context>
    <name>MarketTypeButtons</name>
    <message>
        <source>Markets</source>
        <translation>市场</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>订单</translation>
    </message>
</context>
<context>
    <name>MarketUnregisteredGaidError</name>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID 未注册</translation>
    </message>
    <message>
        <source>Register AMP ID at:</source>
        <translation>请在此注册 AMP ID：</translation>
    </message>
</context>
<context>
    <name>Markets</name>
    <message>
        <source>Stablecoins</source>
        <translation>稳定币</translation>
    </message>
    <message>
        <source>AMP Listings</source>
        <translation>AMP 上市资产</translation>
    </message>
    <message>
        <source>Token Market</source>
        <translation>代币市场</translation>
    </message>
</context>
<context>
    <name>MaxButton</name>
    <message>
        <source>MAX</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>MobileOrderPreviewDialog</name>
    <message>
        <source>Swap proposal</source>
        <translation>兑换提议</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitErrorDialog</name>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Order submit error</source>
        <translation>订单提交失败</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitSuccessDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Order submit success</source>
        <translation>订单提交成功</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>交易对</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Order type</source>
        <translation>订单类型</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Two step</source>
        <translation>两步</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
</context>
<context>
    <name>MobileOrderSubmitUnregisteredGaid</name>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Unregistered AMP ID</source>
        <translation>AMP ID 未注册</translation>
    </message>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>请在以下网站注册您的 AMP ID：</translation>
    </message>
</context>
<context>
    <name>MobilePrompts</name>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>确定要删除钱包吗？</translation>
    </message>
</context>
<context>
    <name>MobileStartOrderErrorDialog</name>
    <message>
        <source>Order error</source>
        <translation>订单错误</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>NewWalletPinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>是否设置 PIN 码来保护您的钱包？</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>用 PIN 码保护您的钱包</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>NotificationCardActions</name>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>有效期：%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>NotificationItemConnectRequest</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connect request</source>
        <translation>连接请求</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>权限范围：</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>只读（仅观察）</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>此网站可查看您共享账户的余额、资产和历史记录，但无法花费资金或签名。</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>隐私提示：</translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>共享仅观察权限（描述符/xpub 和 Liquid 主盲化密钥）会向此网站暴露所选账户过去和将来的全部活动。请仅连接您信任的网站。</translation>
    </message>
</context>
<context>
    <name>NotificationItemSignRequest</name>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel：需要签名</translation>
    </message>
</context>
<context>
    <name>NotificationMenu</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>No new notifications</source>
        <translation>暂无新通知</translation>
    </message>
</context>
<context>
    <name>OfferPage</name>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>OrderEntry</name>
    <message>
        <source>MINIMUM_FEE</source>
        <extracomment>The minimum amount of an order under its amount field; {} is the amount.</extracomment>
        <translation>最低金额：{}</translation>
    </message>
    <message>
        <source>MINIMUM_MUL_FEE</source>
        <extracomment>The minimum total (amount times price) of an order under its price field; {} is the amount.</extracomment>
        <translation>最低总额：{}</translation>
    </message>
</context>
<context>
    <name>Orders</name>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Mempool</source>
        <translation>内存池中</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>已替换</translation>
    </message>
    <message>
        <source>Tx conflict</source>
        <translation>交易冲突</translation>
    </message>
    <message>
        <source>Tx not found</source>
        <translation>未找到交易</translation>
    </message>
    <message>
        <source>Utxo invalidated</source>
        <translation>UTXO 已失效</translation>
    </message>
    <message>
        <source>Order cancelled by the user</source>
        <translation>订单已被用户取消</translation>
    </message>
    <message>
        <source>Swap succeed and tx is confirmed</source>
        <translation>兑换成功，交易已确认</translation>
    </message>
    <message>
        <source>Order elapsed</source>
        <translation>订单已过期</translation>
    </message>
    <message>
        <source>Swap succeed and tx is mempool</source>
        <translation>兑换成功，交易在内存池中</translation>
    </message>
    <message>
        <source>Offline order UTXO replaced by some other offline order</source>
        <translation>离线订单的 UTXO 已被其他离线订单替换</translation>
    </message>
    <message>
        <source>Error: Swap tx broadcast succeed, but different tx was confirmed</source>
        <translation>错误：兑换交易已广播，但被确认的是另一笔交易</translation>
    </message>
    <message>
        <source>Server error: Swap tx broadcast succeed, but its current state is unknown</source>
        <translation>服务器错误：兑换交易已广播，但其当前状态未知</translation>
    </message>
    <message>
        <source>Offline order UTXO spent by some other tx</source>
        <translation>离线订单的 UTXO 已被其他交易花费</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
</context>
<context>
    <name>OrdersView</name>
    <message>
        <source>Order book</source>
        <translation>订单簿</translation>
    </message>
    <message>
        <source>Index price:</source>
        <translation>指数价格：</translation>
    </message>
    <message>
        <source>Last price:</source>
        <translation>最新价：</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>买单</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>卖单</translation>
    </message>
    <message>
        <source>No active bids</source>
        <translation>暂无买单</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>暂无卖单</translation>
    </message>
</context>
<context>
    <name>OutputsError</name>
    <message>
        <source>Operation cancelled: </source>
        <translation>操作已取消：</translation>
    </message>
    <message>
        <source>Wrong type of file</source>
        <translation>文件类型错误</translation>
    </message>
    <message>
        <source>Wrong version of file</source>
        <translation>文件版本错误</translation>
    </message>
    <message>
        <source>Json file syntax error</source>
        <translation>JSON 文件语法错误</translation>
    </message>
    <message>
        <source>File structure error</source>
        <translation>文件结构错误</translation>
    </message>
</context>
<context>
    <name>PaymentAmountPage</name>
    <message>
        <source>Create transaction</source>
        <translation>创建交易</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>收款方</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Invalid address</source>
        <translation>地址无效</translation>
    </message>
    <message>
        <source>Whom to pay</source>
        <translation>付款给谁</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PaymentSelectAsset</name>
    <message>
        <source>Select currency</source>
        <translation>选择币种</translation>
    </message>
</context>
<context>
    <name>PaymentSendPopup</name>
    <message>
        <source>Confirm transaction</source>
        <translation>确认交易</translation>
    </message>
    <message>
        <source>Fee per byte</source>
        <translation>每字节手续费</translation>
    </message>
    <message>
        <source>Transaction size</source>
        <translation>交易大小</translation>
    </message>
    <message>
        <source>Discount vsize</source>
        <translation>折扣 vsize</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Server fee</source>
        <translation>服务器手续费</translation>
    </message>
    <message>
        <source>Number of inputs</source>
        <translation>输入数量</translation>
    </message>
    <message>
        <source>Number of outputs</source>
        <translation>输出数量</translation>
    </message>
    <message>
        <source>SEND</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>PegDetails</name>
    <message>
        <source>Peg-In</source>
        <translation>锚定转入</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>锚定转出</translation>
    </message>
    <message>
        <source>BTC Peg-in amount</source>
        <translation>BTC 锚定转入金额</translation>
    </message>
    <message>
        <source>L-BTC Peg-out amount</source>
        <translation>L-BTC 锚定转出金额</translation>
    </message>
    <message>
        <source>L-BTC received</source>
        <translation>已收到 L-BTC</translation>
    </message>
    <message>
        <source>BTC received</source>
        <translation>已收到 BTC</translation>
    </message>
    <message>
        <source>Conversion rate</source>
        <translation>兑换比率</translation>
    </message>
    <message>
        <source>Change fee rate</source>
        <translation>更改费率</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>BTC Peg-in address</source>
        <translation>BTC 锚定转入地址</translation>
    </message>
    <message>
        <source>L-BTC delivery address</source>
        <translation>L-BTC 发出地址</translation>
    </message>
    <message>
        <source>L-BTC receiving address</source>
        <translation>L-BTC 接收地址</translation>
    </message>
    <message>
        <source>BTC receiving address</source>
        <translation>BTC 接收地址</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
</context>
<context>
    <name>PegInAddress</name>
    <message>
        <source>Send BTC to this address</source>
        <translation>请将 BTC 发送到此地址</translation>
    </message>
    <message>
        <source>This peg-in would not pay your wallet: its receive address is not one of yours. Do not send BTC for it.</source>
        <translation>此锚定转入不会付款到您的钱包：其接收地址不属于您。请勿为其发送 BTC。</translation>
    </message>
    <message>
        <source>Unable to check that this peg-in pays your wallet. Do not send BTC for it; try again later.</source>
        <translation>无法确认此锚定转入会付款到您的钱包。请勿为其发送 BTC，请稍后重试。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Bitcoin address copied</source>
        <translation>已复制 Bitcoin 地址</translation>
    </message>
</context>
<context>
    <name>PegInInfoLines</name>
    <message>
        <source>Conversion rate: {}%</source>
        <translation>兑换比率：{}%</translation>
    </message>
    <message>
        <source>{} BTC</source>
        <translation>{} BTC</translation>
    </message>
    <message>
        <source>Amounts of up to {} are paid out instantly, after 2 confirmations on the Bitcoin network.</source>
        <translation>不超过 {} 的金额在 Bitcoin 网络 2 次确认后立即到账。</translation>
    </message>
    <message>
        <source>Amounts of more than {} are released after 102 confirmations on the Bitcoin network.</source>
        <translation>超过 {} 的金额在 Bitcoin 网络 102 次确认后发放。</translation>
    </message>
    <message>
        <source>The instant balance of {} is shared by every user and may be lower when your payment arrives.</source>
        <translation>{} 的即时余额由所有用户共享，您的付款到账时可能已减少。</translation>
    </message>
    <message>
        <source>Send BTC to this address to receive L-BTC in your wallet.</source>
        <translation>将 BTC 发送到此地址，即可在钱包中收到 L-BTC。</translation>
    </message>
    <message>
        <source>Any amount above the minimum is pegged in once the Bitcoin transaction is confirmed.</source>
        <translation>高于最低金额的任何金额，都会在 Bitcoin 交易确认后锚定转入。</translation>
    </message>
    <message>
        <source>Instant peg-ins are not available at the moment.</source>
        <translation>即时锚定转入暂不可用。</translation>
    </message>
    <message>
        <source>Your L-BTC is released after 102 confirmations on the Bitcoin network.</source>
        <translation>您的 L-BTC 将在 Bitcoin 网络 102 次确认后发放。</translation>
    </message>
</context>
<context>
    <name>Pegs</name>
    <message>
        <source>PEGIN_MINIMUM_BTC_AMOUNT</source>
        <translation>最低金额：{} BTC</translation>
    </message>
</context>
<context>
    <name>Pin</name>
    <message>
        <source>PIN code is too short</source>
        <translation>PIN 码太短</translation>
    </message>
    <message>
        <source>PIN code doesn&apos;t match</source>
        <translation>PIN 码不一致</translation>
    </message>
    <message>
        <source>Wrong PIN code. Two attempts left.</source>
        <translation>PIN 码错误。还剩两次机会。</translation>
    </message>
    <message>
        <source>Wrong PIN code. Last attempt left.
If the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase.</source>
        <translation>PIN 码错误。只剩最后一次机会。
如果最后一次仍失败，钱包将被删除，只能用助记词恢复。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Biometric authentication failed</source>
        <translation>生物识别验证失败</translation>
    </message>
    <message>
        <source>Error setup new PIN code - mnemonic error</source>
        <translation>设置新 PIN 码出错：助记词错误</translation>
    </message>
    <message>
        <source>Error setup new PIN code</source>
        <translation>设置新 PIN 码出错</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>所需时间比平时长。请关闭并重新打开应用后再试。</translation>
    </message>
    <message>
        <source>Disable PIN protection</source>
        <translation>停用 PIN 码保护</translation>
    </message>
</context>
<context>
    <name>PinProtection</name>
    <message>
        <source>Unlock your wallet</source>
        <translation>解锁您的钱包</translation>
    </message>
    <message>
        <source>Enter your PIN</source>
        <translation>输入您的 PIN 码</translation>
    </message>
</context>
<context>
    <name>PinSetup</name>
    <message>
        <source>Protect your wallet</source>
        <translation>保护您的钱包</translation>
    </message>
    <message>
        <source>Set your PIN (6-8 digits)</source>
        <translation>设置 PIN 码（6-8 位数字）</translation>
    </message>
    <message>
        <source>Confirm your PIN</source>
        <translation>确认 PIN 码</translation>
    </message>
    <message>
        <source>This is taking longer than usual. Close and reopen the app before trying again.</source>
        <translation>所需时间比平时长。请关闭并重新打开应用后再试。</translation>
    </message>
</context>
<context>
    <name>PinSuccess</name>
    <message>
        <source>Wallet is protected</source>
        <translation>钱包已受保护</translation>
    </message>
    <message>
        <source>PIN added successfully</source>
        <translation>PIN 码添加成功</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>PinWelcome</name>
    <message>
        <source>Do you wish to set a PIN to protect your wallet?</source>
        <translation>是否设置 PIN 码来保护您的钱包？</translation>
    </message>
    <message>
        <source>Protect your wallet with the PIN</source>
        <translation>用 PIN 码保护您的钱包</translation>
    </message>
</context>
<context>
    <name>PreLaunchPage</name>
    <message>
        <source>Unable to load corvanta_client library</source>
        <translation>无法加载 corvanta_client 库</translation>
    </message>
    <message>
        <source>Unable to start the client: %1</source>
        <translation>无法启动客户端：%1</translation>
    </message>
    <message>
        <source>Wallet loading...</source>
        <translation>正在加载钱包...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>QuoteExpiredDialog</name>
    <message>
        <source>Quote expired</source>
        <translation>报价已过期</translation>
    </message>
    <message>
        <source>The swap signing period elapsed. Please restart for fresh quotes.</source>
        <translation>兑换签名时限已过。请重新开始以获取新报价。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>RowTxReceiver</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>RoziRegister</name>
    <message>
        <source>Register in your AMP ID with ROZi using Auth eID</source>
        <translation>使用 Auth eID 在 ROZi 注册您的 AMP ID</translation>
    </message>
    <message>
        <source>To register AMP ID with ROZi, you will need an Auth eID app</source>
        <translation>要在 ROZi 注册 AMP ID，您需要 Auth eID 应用</translation>
    </message>
    <message>
        <source>Don&apos;t have the Auth eID App? </source>
        <translation>还没有 Auth eID 应用？</translation>
    </message>
    <message>
        <source>Get started here</source>
        <translation>从这里开始</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>RoziSubmitAmp</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>添加 AMP ID 失败。请重试。</translation>
    </message>
    <message>
        <source>AMP ID was successfully submitted</source>
        <translation>AMP ID 提交成功</translation>
    </message>
    <message>
        <source>Do you want to submit new AMP ID for the current wallet?</source>
        <translation>是否为当前钱包提交新的 AMP ID？</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ScreenDialogPresenter</name>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>SelectEnv</name>
    <message>
        <source>Select env</source>
        <translation>选择环境</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>SWITCH AND EXIT</source>
        <translation>切换并退出</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>View my recovery phrase</source>
        <translation>查看我的助记词</translation>
    </message>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>PIN protection</source>
        <translation>PIN 码保护</translation>
    </message>
    <message>
        <source>Export watch-only descriptors</source>
        <translation>导出仅观察描述符</translation>
    </message>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>删除钱包</translation>
    </message>
</context>
<context>
    <name>SettingsAboutUs</name>
    <message>
        <source>About us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>VERSION: {}</source>
        <translation>版本：{}</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
</context>
<context>
    <name>SettingsCustomHost</name>
    <message>
        <source>Personal Electrum Server</source>
        <translation>个人 Electrum 服务器</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>范围 1-65535</translation>
    </message>
    <message>
        <source>Use TLS</source>
        <translation>使用 TLS</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>SettingsDefaultCurrency</name>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>No currencies yet</source>
        <translation>暂无币种</translation>
    </message>
</context>
<context>
    <name>SettingsDeleteWalletDialog</name>
    <message>
        <source>Are you sure to delete wallet?</source>
        <translation>确定要删除钱包吗？</translation>
    </message>
    <message>
        <source>Please make sure you have backed up your wallet before proceeding.</source>
        <translation>继续之前，请确保您已备份钱包。</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SettingsLogoWithAppVersion</name>
    <message>
        <source>VERSION: {}</source>
        <translation>版本：{}</translation>
    </message>
</context>
<context>
    <name>SettingsLogs</name>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>导出日志</translation>
    </message>
    <message>
        <source>Export previous log</source>
        <translation>导出上次日志</translation>
    </message>
</context>
<context>
    <name>SettingsNetwork</name>
    <message>
        <source>Network access</source>
        <translation>网络访问</translation>
    </message>
    <message>
        <source>Network access server</source>
        <translation>网络访问服务器</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Personal Electrum Server</source>
        <translation>个人 Electrum 服务器</translation>
    </message>
    <message>
        <source>Show testnet servers</source>
        <translation>显示测试网服务器</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Range 1-65535</source>
        <translation>范围 1-65535</translation>
    </message>
    <message>
        <source>Network changes will take effect on restart</source>
        <translation>网络设置更改将在重启后生效</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SettingsViewBackup</name>
    <message>
        <source>Recovery phrase</source>
        <translation>助记词</translation>
    </message>
    <message>
        <source>Copy mnemonic</source>
        <translation>复制助记词</translation>
    </message>
</context>
<context>
    <name>ShareCopyScanTextFormField</name>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>扫描二维码</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
</context>
<context>
    <name>SignDetailsRow</name>
    <message>
        <source>Unknown amount</source>
        <translation>金额未知</translation>
    </message>
</context>
<context>
    <name>StokrBlockedCountriesPopup</name>
    <message>
        <source>Blocked countries</source>
        <translation>受限国家/地区</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>StokrCountryRestrictionsInfoPopup</name>
    <message>
        <source>This asset has country restrictions</source>
        <translation>此资产有国家/地区限制</translation>
    </message>
    <message>
        <source>Blocked countries</source>
        <translation>受限国家/地区</translation>
    </message>
    <message>
        <source>Open the list</source>
        <translation>打开列表</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
    <message>
        <source>DON&apos;T SHOW AGAIN</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>StokrLogin</name>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>在浏览器中打开</translation>
    </message>
</context>
<context>
    <name>StokrLoginPanels</name>
    <message>
        <source>1. Register an account with STOKR</source>
        <translation>1. 在 STOKR 注册账户</translation>
    </message>
    <message>
        <source>You must complete KYC</source>
        <translation>您必须完成身份验证 (KYC)</translation>
    </message>
    <message>
        <source>2. Submit AMP ID through STOKR portal</source>
        <translation>2. 通过 STOKR 门户提交 AMP ID</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>StokrNeedRegisterPopup</name>
    <message>
        <source>Please complete the following steps on STOKR:</source>
        <translation>请在 STOKR 上完成以下步骤：</translation>
    </message>
    <message>
        <source>KYC verification may take up to 24 hours</source>
        <translation>身份验证 (KYC) 最长可能需要 24 小时</translation>
    </message>
    <message>
        <source>REGISTER ON STOKR</source>
        <translation>在 STOKR 注册</translation>
    </message>
</context>
<context>
    <name>StokrStepsContainer</name>
    <message>
        <source>KYC</source>
        <translation>身份验证 (KYC)</translation>
    </message>
    <message>
        <source>Risk questionnaire</source>
        <translation>风险问卷</translation>
    </message>
    <message>
        <source>Register your AMP ID</source>
        <translation>注册您的 AMP ID</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>税号</translation>
    </message>
</context>
<context>
    <name>SwapArrowsButton</name>
    <message>
        <source>Swap sides</source>
        <translation>互换方向</translation>
    </message>
</context>
<context>
    <name>SwapDeliverAmount</name>
    <message>
        <source>Deliver</source>
        <translation>支付</translation>
    </message>
</context>
<context>
    <name>SwapMarket</name>
    <message>
        <source>No active bids</source>
        <translation>暂无买单</translation>
    </message>
    <message>
        <source>No active offers</source>
        <translation>暂无卖单</translation>
    </message>
</context>
<context>
    <name>SwapMarketBidOfferHeader</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Bid</source>
        <translation>买单</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>卖单</translation>
    </message>
</context>
<context>
    <name>SwapMarketChartButton</name>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>SwapReceiveAmount</name>
    <message>
        <source>Receive</source>
        <translation>获得</translation>
    </message>
</context>
<context>
    <name>SwapSideAmount</name>
    <message>
        <source>Insufficient funds</source>
        <translation>资金不足</translation>
    </message>
    <message>
        <source>Balance: unknown</source>
        <translation>余额：未知</translation>
    </message>
    <message>
        <source>Balance: {}</source>
        <translation>余额：{}</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountExternPegInDescription</name>
    <message>
        <source>Corvanta will generate a Peg-In address for you to deliver BTC into</source>
        <translation>Corvanta 将为您生成一个锚定转入地址，供您转入 BTC</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountFeeSuggestionsDropdown</name>
    <message>
        <source>Fee suggestions</source>
        <translation>建议费率</translation>
    </message>
    <message>
        <source>Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.</source>
        <translation>只有当您选择的网络手续费足以让矿工处理并打包进区块时，您的锚定转出交易才会广播到 Bitcoin 网络。</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountLocalPegInDescription</name>
    <message>
        <source>Your Corvanta wallet will auto-generate a L-BTC address with which to receive the Peg-In amount</source>
        <translation>您的 Corvanta 钱包将自动生成一个 L-BTC 地址，用于接收锚定转入的金额</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountMaxButton</name>
    <message>
        <source>MAX</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountPegOutAddressLabel</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SwapSideAmountSelectInputsButton</name>
    <message numerus="yes">
        <source>%n INPUTS</source>
        <translation>
            <numerusform>%n 个输入</numerusform>
        </translation>
    </message>
    <message>
        <source>SELECT INPUTS</source>
        <translation>选择输入</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsButton</name>
    <message>
        <source>Active sessions</source>
        <translation>活跃会话</translation>
    </message>
</context>
<context>
    <name>TolvaneConnectionsMenu</name>
    <message>
        <source>Active sessions:</source>
        <translation>活跃会话：</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>全部断开</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>暂无活跃会话</translation>
    </message>
</context>
<context>
    <name>TolvaneDialog</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel：需要签名</translation>
    </message>
    <message>
        <source>Pendrel</source>
        <translation>Pendrel</translation>
    </message>
    <message>
        <source>Do you want to connect to this website?</source>
        <translation>是否连接此网站？</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Network fee:</source>
        <translation>网络手续费：</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>权限范围：</translation>
    </message>
    <message>
        <source>read-only (watch-only)</source>
        <translation>只读（仅观察）</translation>
    </message>
    <message>
        <source>This site can see balances, assets, and history for the accounts you share. It can&apos;t spend or sign.</source>
        <translation>此网站可查看您共享账户的余额、资产和历史记录，但无法花费资金或签名。</translation>
    </message>
    <message>
        <source>Privacy note: </source>
        <translation>隐私提示：</translation>
    </message>
    <message>
        <source>Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.</source>
        <translation>共享仅观察权限（描述符/xpub 和 Liquid 主盲化密钥）会向此网站暴露所选账户过去和将来的全部活动。请仅连接您信任的网站。</translation>
    </message>
    <message numerus="yes">
        <source>Time-to-live: %n seconds</source>
        <translation>
            <numerusform>有效期：%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
</context>
<context>
    <name>TolvaneDomainItem</name>
    <message>
        <source>[local]</source>
        <translation>[本地]</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Autosign</source>
        <translation>自动签名</translation>
    </message>
</context>
<context>
    <name>TolvaneSessionsDialog</name>
    <message>
        <source>Active sessions</source>
        <translation>活跃会话</translation>
    </message>
    <message>
        <source>No active sessions</source>
        <translation>暂无活跃会话</translation>
    </message>
    <message>
        <source>Disconnect all</source>
        <translation>全部断开</translation>
    </message>
</context>
<context>
    <name>TopSwapButtons</name>
    <message>
        <source>Peg-In</source>
        <translation>锚定转入</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>锚定转出</translation>
    </message>
</context>
<context>
    <name>TopToolbar</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TransItemHelper</name>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部转账</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>锚定转入</translation>
    </message>
    <message>
        <source>Peg-Out</source>
        <translation>锚定转出</translation>
    </message>
    <message>
        <source>From</source>
        <translation>来自</translation>
    </message>
    <message>
        <source>To</source>
        <translation>发往</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Initiated</source>
        <translation>已发起</translation>
    </message>
    <message>
        <source>Multiple outputs</source>
        <translation>多个输出</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>未确认</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
</context>
<context>
    <name>Transactions</name>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
</context>
<context>
    <name>TxDetails</name>
    <message>
        <source>Delivered</source>
        <translation>已支付</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Network Fee</source>
        <translation>网络手续费</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
</context>
<context>
    <name>TxDetailsBottomButtons</name>
    <message>
        <source>View in external explorer</source>
        <translation>在外部区块浏览器中查看</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>TxDetailsColumn</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>TxDetailsRowNotes</name>
    <message>
        <source>My notes</source>
        <translation>我的备注</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>仅您可见</translation>
    </message>
</context>
<context>
    <name>TxItemTransaction</name>
    <message>
        <source>Multiple outputs</source>
        <translation>多个输出</translation>
    </message>
</context>
<context>
    <name>TxMemo</name>
    <message>
        <source>My notes</source>
        <translation>我的备注</translation>
    </message>
    <message>
        <source>Only visible to you</source>
        <translation>仅您可见</translation>
    </message>
</context>
<context>
    <name>UnregisteredGaidNotice</name>
    <message>
        <source>Please register your AMP ID at</source>
        <translation>请在以下网站注册您的 AMP ID：</translation>
    </message>
</context>
<context>
    <name>WalletBackup</name>
    <message>
        <source>Save your 12 word recovery phrase</source>
        <translation>保存您的 12 个助记词</translation>
    </message>
    <message>
        <source>Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.</source>
        <translation>请务必抄写并保存您的 12 个助记词。没有助记词，将无法恢复对钱包的访问，所有余额都将永久丢失且无法挽回。</translation>
    </message>
    <message>
        <source>Remember to always keep a copy safely stored offline.</source>
        <translation>请务必始终离线安全保存一份副本。</translation>
    </message>
    <message>
        <source>CONFIRM YOUR WORDS</source>
        <translation>确认助记词</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheck</name>
    <message>
        <source>Select the correct word</source>
        <translation>选择正确的单词</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckFailed</name>
    <message>
        <source>Oops!</source>
        <translation>出错了！</translation>
    </message>
    <message>
        <source>You are selected the wrong words</source>
        <translation>您选择的单词有误</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>SEE MY 12 WORDS AGAIN</source>
        <translation>再次查看 12 个助记词</translation>
    </message>
</context>
<context>
    <name>WalletBackupCheckSucceed</name>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>Store your 12 words in a safe place and do not show anyone</source>
        <translation>请将 12 个助记词存放在安全的地方，不要给任何人看</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>WalletBackupNewPrompt</name>
    <message>
        <source>Do you wish to backup your wallet?</source>
        <translation>是否备份您的钱包？</translation>
    </message>
    <message>
        <source>Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet</source>
        <translation>请保存可用于恢复钱包的 12 个助记词，保护您的资产</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NOT NOW</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Are you sure you wish to continue without first making a backup?</source>
        <translation>确定不先备份就继续吗？</translation>
    </message>
    <message>
        <source>Corvanta strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever</source>
        <translation>Corvanta 强烈建议您在存入任何资金之前备份钱包，否则您的资金可能永久丢失且无法找回</translation>
    </message>
    <message>
        <source>BACKUP MY WALLET</source>
        <translation>备份我的钱包</translation>
    </message>
    <message>
        <source>SKIP FOR NOW</source>
        <translation>暂时跳过</translation>
    </message>
</context>
<context>
    <name>WalletBiometricPrompt</name>
    <message>
        <source>Do you wish to activate biometric authentication?</source>
        <translation>是否启用生物识别验证？</translation>
    </message>
    <message>
        <source>Protect your keys by enabling biometric authentication</source>
        <translation>启用生物识别验证来保护您的密钥</translation>
    </message>
</context>
<context>
    <name>WalletDescriptorsScreen</name>
    <message>
        <source>Wallet descriptors</source>
        <translation>钱包描述符</translation>
    </message>
    <message>
        <source>Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.</source>
        <translation>任何拥有这些描述符的人都能看到您的全部交易历史记录和今后的活动，但无法动用您的资金。请仅与您信任的钱包分享。</translation>
    </message>
    <message>
        <source>Native segwit</source>
        <translation>原生 SegWit</translation>
    </message>
    <message>
        <source>Nested segwit</source>
        <translation>嵌套 SegWit</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>WalletFlows</name>
    <message>
        <source>Your 12 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>12 个单词的助记词就是您钱包的备份。请将其抄写下来并存放在安全的地方，最好离线保存。</translation>
    </message>
    <message>
        <source>Your 24 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.</source>
        <translation>24 个单词的助记词就是您钱包的备份。请将其抄写下来并存放在安全的地方，最好离线保存。</translation>
    </message>
    <message>
        <source>WORD_HASH</source>
        <translation>单词 #{}</translation>
    </message>
</context>
<context>
    <name>WalletImport</name>
    <message>
        <source>Enter your recovery phrase</source>
        <translation>输入您的助记词</translation>
    </message>
    <message>
        <source>12 words</source>
        <translation>12 个单词</translation>
    </message>
    <message>
        <source>24 words</source>
        <translation>24 个单词</translation>
    </message>
</context>
<context>
    <name>WalletLocked</name>
    <message>
        <source>Could not unlock your wallet. Please try again.</source>
        <translation>无法解锁您的钱包。请重试。</translation>
    </message>
    <message>
        <source>Unlock your wallet</source>
        <translation>解锁您的钱包</translation>
    </message>
    <message>
        <source>Touch to unlock</source>
        <translation>轻触解锁</translation>
    </message>
    <message>
        <source>UNLOCK</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>WalletMain</name>
    <message>
        <source>Press back again to exit</source>
        <translation>再按一次返回键退出</translation>
    </message>
</context>
<context>
    <name>WorkingOrderItem</name>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Price per unit</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Order amount become less than the minimum after partially matching or there is no UTXOs</source>
        <translation>部分成交后订单金额低于最低值，或没有可用 UTXO</translation>
    </message>
    <message>
        <source>Not enough UTXOs to cover the requested amount</source>
        <translation>UTXO 不足以支付所请求的金额</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
</context>
<context>
    <name>WorkingOrders</name>
    <message>
        <source>No working orders</source>
        <translation>暂无当前订单</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>corvanta::app::CorvantaWallet</name>
    <message>
        <source>The PIN data of this wallet is missing.</source>
        <translation>此钱包的 PIN 码数据缺失。</translation>
    </message>
    <message>
        <source>The stored wallet can no longer be opened.</source>
        <translation>已保存的钱包无法再打开。</translation>
    </message>
    <message>
        <source>The key store did not give the wallet&apos;s key: </source>
        <translation>密钥存储未提供钱包密钥：</translation>
    </message>
    <message>
        <source>The stored recovery phrase is not valid.</source>
        <translation>已保存的助记词无效。</translation>
    </message>
    <message>
        <source>Unable to open the wallet</source>
        <translation>无法打开钱包</translation>
    </message>
    <message>
        <source>Reset the wallet? It can then only be recovered using the recovery phrase.</source>
        <translation>要重置钱包吗？重置后只能用助记词恢复。</translation>
    </message>
    <message>
        <source>RESET WALLET</source>
        <translation>重置钱包</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show it now? Anyone who sees it can take the wallet&apos;s funds.</source>
        <translation>现在显示吗？任何看到它的人都能拿走钱包中的资金。</translation>
    </message>
    <message>
        <source>Sign this site&apos;s requests without asking?</source>
        <translation>是否不经询问直接签署此网站的请求？</translation>
    </message>
    <message>
        <source>Send now?</source>
        <translation>立即发送？</translation>
    </message>
    <message>
        <source>Delete the wallet from this computer? It can then only be recovered using the recovery phrase.</source>
        <translation>要从此电脑删除钱包吗？删除后只能用助记词恢复。</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>继续吗？</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>请确认</translation>
    </message>
    <message>
        <source>CONFIRM</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy recovery phrase</source>
        <translation>复制助记词</translation>
    </message>
    <message>
        <source>Other programs can read the clipboard. The phrase stays there for 60 seconds. Copy it?</source>
        <translation>其他程序可以读取剪贴板。助记词将在剪贴板中保留 60 秒。确定复制吗？</translation>
    </message>
    <message>
        <source>The wallet could not be stored on this computer. Check that the system&apos;s key store is running, or protect the wallet with a PIN.</source>
        <translation>无法在此电脑上保存钱包。请检查系统密钥存储是否正在运行，或用 PIN 码保护钱包。</translation>
    </message>
    <message>
        <source>Biometric authentication is not available on this device.</source>
        <translation>此设备不支持生物识别验证。</translation>
    </message>
    <message>
        <source>The network choice could not be stored.</source>
        <translation>无法保存网络选择。</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>输出 JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>地址无效</translation>
    </message>
    <message>
        <source>Invalid path or canceled by user</source>
        <translation>路径无效或已被用户取消</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>BIP21 地址无效</translation>
    </message>
</context>
<context>
    <name>corvanta::app::DescriptorCopy</name>
    <message>
        <source>Copy descriptor</source>
        <translation>复制描述符</translation>
    </message>
    <message>
        <source>The descriptor will be copied to your system clipboard and may remain there, outside Corvanta&apos;s control, until you clear it.</source>
        <translation>描述符将被复制到系统剪贴板，并可能一直留在那里（不受 Corvanta 控制），直到您将其清除。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>corvanta::app::FreedesktopNotifications</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>corvanta::app::JadeStatusListener</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>corvanta::app::NotificationHelper</name>
    <message>
        <source>Pendrel: Signature Required</source>
        <translation>Pendrel：需要签名</translation>
    </message>
    <message>
        <source>Pendrel: Connection Requested</source>
        <translation>Pendrel：连接请求</translation>
    </message>
</context>
<context>
    <name>corvanta::app::OrderEntry</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>The order could not be confirmed. Please check your orders.</source>
        <translation>无法确认订单。请检查您的订单。</translation>
    </message>
    <message>
        <source>Offline order cant be edited</source>
        <translation>离线订单无法修改</translation>
    </message>
</context>
<context>
    <name>corvanta::app::Pegs</name>
    <message>
        <source>Peg-Out</source>
        <translation>锚定转出</translation>
    </message>
    <message>
        <source>Peg-In</source>
        <translation>锚定转入</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>兑换</translation>
    </message>
    <message>
        <source>Wrong address</source>
        <translation>地址错误</translation>
    </message>
    <message>
        <source>Please enter correct amount</source>
        <translation>请输入正确的金额</translation>
    </message>
    <message>
        <source>PLEASE_ENTER_CORRECT_ADDRESS</source>
        <extracomment>A peg-out&apos;s receive address is not valid; {} is the network (&quot;Bitcoin&quot;).</extracomment>
        <translation>请输入正确的 {} 地址</translation>
    </message>
</context>
<context>
    <name>corvanta::app::RoziClient</name>
    <message>
        <source>Adding AMP ID failed. Try again.</source>
        <translation>添加 AMP ID 失败。请重试。</translation>
    </message>
</context>
<context>
    <name>corvanta::app::desktop::WalletScreens</name>
    <message>
        <source>Invalid address</source>
        <translation>地址无效</translation>
    </message>
    <message>
        <source>This wallet holds none of the requested asset</source>
        <translation>此钱包中没有所请求的资产</translation>
    </message>
    <message>
        <source>Choose an asset</source>
        <translation>选择资产</translation>
    </message>
    <message>
        <source>Enter an address</source>
        <translation>输入地址</translation>
    </message>
    <message>
        <source>Enter an amount</source>
        <translation>输入金额</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>金额无效</translation>
    </message>
    <message>
        <source>Enter an amount above zero</source>
        <translation>请输入大于零的金额</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>资金不足</translation>
    </message>
    <message>
        <source>Outputs json (*.json)</source>
        <translation>输出 JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source> sat/vbyte</source>
        <translation> sat/vbyte</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source> sats</source>
        <translation> sats</translation>
    </message>
    <message>
        <source>The Jade did not confirm this address</source>
        <translation>Jade 未确认此地址</translation>
    </message>
    <message>
        <source>Invalid BIP21 address</source>
        <translation>BIP21 地址无效</translation>
    </message>
</context>
<context>
    <name>corvanta::app::kit::KitServices</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
</TS>
